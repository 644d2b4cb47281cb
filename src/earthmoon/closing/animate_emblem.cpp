/*
 * Plays the emblem's poses by page flipping: each is drawn on one page, which is then shown while
 * the other becomes the next to draw on. The page and the pose index live in ClosingState and
 * outlast the call.
 */
#include "earthmoon/closing/animate_emblem.h"

#include "earthmoon/closing/closing_state.h"
#include "earthmoon/closing/emblem.h"
#include "earthmoon/engine/engine.h"
#include "earthmoon/pose.h"
#include "gkit/pages.h"
#include "platform/graph/graph.h"

namespace earthmoon {

namespace {
// The pose in ViewState, farther piece first.
void DrawEmblem() {
  SetRotation();
  CameraQuad order;
  TransformQuad(EmblemOrderQuad, order);
  // The quad lies on the plane between the pieces, so the side it shows tells which piece is
  // farther; the nearer one is drawn last, over it.
  const bool piece_a_first = QuadFacesViewer(order);
  DrawSolidWireframe(piece_a_first ? EmblemPieceA() : EmblemPieceB());
  DrawSolidWireframe(piece_a_first ? EmblemPieceB() : EmblemPieceA());
}
}  // namespace

void AnimateEmblem() {
  ClosingState& closing = Closing();
  for (size_t frame = 0; frame < EmblemPoses().size(); ++frame) {
    // Relies on the index starting at 0: after the 36 poses it stays at 36, past the last.
    LoadPose(EmblemPoses(), closing.EmblemPoseIndex);
    ++closing.EmblemPoseIndex;
    graph::setactivepage(closing.ClosingPage);
    gkit::SelectDrawPage(closing.ClosingPage, 0);
    graph::cleardevice();
    DrawEmblem();
    graph::setvisualpage(closing.ClosingPage);
    gkit::SelectDisplayPage(closing.ClosingPage);
    closing.ClosingPage = static_cast<int16_t>(1 - closing.ClosingPage);
  }
}

}  // namespace earthmoon
