/*
 * Plays the tumble poses one per frame and ends on a star field. PoseIndex in the shared state
 * tells which pose is loaded; RunTumble draws that pose and lets NextTumblePose advance until the
 * table is used up.
 */
#include "earthmoon/tumble.h"

#include "earthmoon/draw_model.h"
#include "earthmoon/earthmoon_state.h"
#include "earthmoon/pose.h"
#include "frame/program_state.h"
#include "platform/graph/graph.h"
#include "platform/runtime/delay.h"
#include "platform/runtime/random.h"

namespace earthmoon {

namespace {
constexpr int kStarCount = 2000;
constexpr int kStarRowDivisor = 93;
constexpr int kStarColumnDivisor = 51;
constexpr int kWhite = 15;
constexpr int kPauseBeforeStars = 100;

void DrawStarField() {
  for (int k = 0; k < kStarCount; ++k) {
    // Integer division scales the random number down to a screen position: 10200 gives row 109
    // here, or column 200 in the next line.
    const int y = runtime::Random() / kStarRowDivisor;
    const int x = runtime::Random() / kStarColumnDivisor;
    graph::putpixel(x, y, kWhite);
  }
}
}  // namespace

bool NextTumblePose() {
  EarthMoonState& demo = Demo();
  if (demo.PoseIndex >= static_cast<int>(TumblePoses().size()) - 1) return false;
  ++demo.PoseIndex;
  LoadPose(TumblePoses(), demo.PoseIndex);
  return true;
}

void RunTumble() {
  do {
    CheckEscape();
    Activate();
    graph::clearviewport();
    DrawModel();
    Flip();
  } while (NextTumblePose());
  runtime::Delay(kPauseBeforeStars);
  // Back to the full screen, since the tumble's viewport would shift and clip the stars.
  graph::setviewport(0, 0, frame::GraphicsMaxX, frame::GraphicsMaxY, 1);
  graph::setbkcolor(0);
  graph::cleardevice();
  DrawStarField();
}

}  // namespace earthmoon
