#include "earthmoon/kit_graphics.h"

#include "frame/program_state.h"
#include "gkit/kit_modes.h"
#include "gkit/planar_routines.h"
#include "platform/graph/graph.h"

namespace earthmoon {

void DeclareKitForGraphics() {
  gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(frame::GraphicsDriver == graph::EGA ? 16 : 18, 0, 0);
}

}  // namespace earthmoon
