/*
 * Flies the model along its poses on two alternating pages, after a lead-in that moves only the
 * marker. The hidden page still shows the frame before last, so a flight frame first puts back
 * what that frame covered, then draws model, zoom box and marker, and flips. Buffers are picked by
 * DrawPage and old boxes by an index two lower, so page, pose index and zoom index must advance in
 * step.
 */
#include "earthmoon/flight.h"

#include "earthmoon/draw_model.h"
#include "earthmoon/earthmoon_state.h"
#include "earthmoon/flight_tables.h"
#include "earthmoon/marker.h"
#include "earthmoon/pose.h"
#include "earthmoon/save_buffers.h"
#include "platform/graph/graph.h"
#include "platform/runtime/delay.h"

namespace earthmoon {

namespace {
constexpr int kLeadInFrames = kMarkerPathLength + 6;
constexpr int kLeadInDelay = 400;
constexpr int kZoomDelay = 300;
constexpr int kFlightEndDelay = 120;
constexpr int kZoomStartPose = 8;
constexpr int kZoomOutline = 12;

// Picks the hidden page's buffer, so it must be used before Flip changes DrawPage.
SaveBuffer& PageBuffer(std::array<SaveBuffer, 2>& buffers) { return buffers[static_cast<size_t>(Demo().DrawPage)]; }

void CountFrame() {
  // Stops at 2, when both pages hold a frame of the run and there is something to put back.
  if (Demo().FrameCount < 2) ++Demo().FrameCount;
}

void RunLeadIn() {
  Allocate(Saves().MarkerSave[0], ScreenBox{0, 0, kMarkerSize - 1, kMarkerSize - 1});
  Allocate(Saves().MarkerSave[1], ScreenBox{0, 0, kMarkerSize - 1, kMarkerSize - 1});
  Demo().MarkerIndex = 1;
  Demo().FrameCount = 0;
  for (int frame = 0; frame < kLeadInFrames; ++frame) {
    CheckEscape();
    Activate();
    if (Demo().FrameCount > 1) RestoreMarker();
    StepMarker();
    runtime::Delay(kLeadInDelay);
    Flip();
    CountFrame();
  }
}

// The picture comes back in the reverse order of drawing; the model's
// place of the two empty poses is wiped without a new save.
void PutBackFrameTwoAgo() {
  EarthMoonState& demo = Demo();
  // Needs no count test, since the lead-in has already drawn on both pages.
  RestoreMarker();
  if (demo.ZoomOn) PutBackZoomBox(demo.ZoomStep);
  if (PoseIsSet()) {
    PutBackModel(demo.FrameCount);
  } else if (demo.RestoreCount > 0) {
    const ScreenBox& box = ModelBoxes[static_cast<size_t>(demo.PoseIndex - 2)];
    PutBack(PageBuffer(Saves().ModelSave), box.x1, box.y1);
    // RunFlight allows two such wipes, one for each page.
    --demo.RestoreCount;
  }
}

void FlightFrame() {
  EarthMoonState& demo = Demo();
  CheckEscape();
  Activate();
  // Pose 8 draws box 0 and pose 9 box 1, one on each page; at pose 10 ZoomStep is 2 and box 0 is
  // put back.
  if (demo.PoseIndex == kZoomStartPose) {
    demo.ZoomOn = 1;
    demo.ZoomIndex = 0;
    demo.ZoomStep = 0;
  }
  PutBackFrameTwoAgo();
  if (PoseIsSet()) DrawModelOverPicture();
  if (demo.ZoomOn) {
    DrawZoomBox();
    if (demo.ZoomStep < 2) ++demo.ZoomStep;
  }
  StepMarker();
  Flip();
  if (demo.PoseIndex < static_cast<int>(FlightPoses().size()) - 1) {
    ++demo.PoseIndex;
    LoadPose(FlightPoses(), demo.PoseIndex);
    if (demo.ZoomOn) ++demo.ZoomIndex;
  } else {
    demo.PhaseRunning = 0;
    runtime::Delay(kFlightEndDelay);
  }
  CountFrame();
}
}  // namespace

void RunFlight() {
  RunLeadIn();
  EarthMoonState& demo = Demo();
  demo.PoseIndex = 0;
  LoadPose(FlightPoses(), 0);
  demo.FrameCount = 0;
  demo.RestoreCount = 2;
  demo.ZoomOn = 0;
  demo.PhaseRunning = 1;
  while (demo.PhaseRunning) FlightFrame();
}

void PutBackModel(int frame_count) {
  // Frames 0 and 1 find no model on their page; this also keeps PoseIndex - 2 from going below 0.
  if (frame_count <= 1) return;
  SaveBuffer& buffer = PageBuffer(Saves().ModelSave);
  const ScreenBox& old = ModelBoxes[static_cast<size_t>(Demo().PoseIndex - 2)];
  PutBack(buffer, old.x1, old.y1);
  Release(buffer);
}

void DrawModelOverPicture() {
  // Saving comes first, or the model itself would end up in the saved picture.
  SaveUnder(PageBuffer(Saves().ModelSave), ModelBoxes[static_cast<size_t>(Demo().PoseIndex)]);
  DrawModel();
}

void PutBackZoomBox(int zoom_step) {
  if (zoom_step <= 1) return;
  SaveBuffer& buffer = PageBuffer(Saves().ZoomSave);
  const ScreenBox& old = ZoomBoxes[static_cast<size_t>(Demo().ZoomIndex - 2)];
  PutBack(buffer, old.x1, old.y1);
  Release(buffer);
}

void DrawZoomBox() {
  const ScreenBox& box = ZoomBoxes[static_cast<size_t>(Demo().ZoomIndex)];
  SaveUnder(PageBuffer(Saves().ZoomSave), box);
  const int corners[] = {box.x1, box.y1, box.x2, box.y1, box.x2, box.y2, box.x1, box.y2};
  graph::setfillstyle(graph::SOLID_FILL, 0);
  graph::setcolor(kZoomOutline);
  graph::fillpoly(4, corners);
  // Runs before the flip, so it prolongs the previous picture, not this one.
  runtime::Delay(kZoomDelay);
}

}  // namespace earthmoon
