/*
 * Draws the model back to front in one pose: farther hull, drum, nearer hull, with an Escape test
 * ahead of each part.
 */
#include "earthmoon/draw_model.h"

#include "earthmoon/engine/engine.h"
#include "earthmoon/model.h"
#include "platform/runtime/nonlocal_return.h"
#include "platform/textwin/keys.h"

namespace earthmoon {

namespace {
void DrawDrumPart() {
  View().cx = kDrumCentreX;
  DrawDrum(kDrumRadius, kDrumHalfLength);
}
}  // namespace

void DrawModel() {
  SetRotation();
  CameraQuad order;
  // One quad decides for both hulls: its facing alone settles the order, and it needs the rotation
  // set just above.
  TransformQuad(OrderQuad, order);
  // When the viewer sees HullA's inner side, HullA is the farther hull.
  const bool hull_a_first = QuadFacesViewer(order);
  Solid& first = hull_a_first ? HullA() : HullB();
  Solid& last = hull_a_first ? HullB() : HullA();
  CheckEscape();
  DrawSolid(first);
  CheckEscape();
  DrawDrumPart();
  CheckEscape();
  DrawSolid(last);
}

void CheckEscape() {
  if (!textwin::KeyWaiting()) return;
  if (textwin::ReadKey() == textwin::kKeyEscape) runtime::JumpToReturnPoint(kEscapePressed);
}

}  // namespace earthmoon
