/*
 * Turns at most one waiting key per call into a mode switch or a stop request, without holding up
 * the drawing.
 */
#include "fractals/drawing_keys.h"

#include "arith/arithmetic_mode.h"
#include "arith/timed_run.h"
#include "fractals/demonstration_end.h"
#include "platform/textwin/keys.h"

namespace fractals {

void PollDrawingKeys(ColourSetSwitch switch_colours) {
  if (!textwin::KeyWaiting()) return;
  const textwin::KeyCode key = textwin::ReadKey();
  if (key == textwin::kKeyEnter && CoprocessorPresent) {
    // The colours go first, because the mode banner is shown in the BannerColour they set.
    switch_colours();
    ToggleModeDuringDrawing();
  }
  if (key == textwin::kKeyEscape) CalcAbort = 1;
}

}  // namespace fractals
