#include "host/interactive/screen_presenter.h"

#include <algorithm>

#include "host/interactive/video_frames.h"
#include "platform/pc/display.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
// The largest share of the time that showing the screen may take: while the
// program works flat out, and while a period machine's pace keeps the host
// mostly asleep, so that watching a slow drawing costs little.
constexpr double kWorkingShare = 0.1;
constexpr double kPacedShare = 0.03;
// Yet at least four pictures a second, so that on a slow computer (or a
// sanitized build) a drawing is still seen to move.
constexpr int64_t kLongestIntervalNs = 250'000'000;
constexpr int64_t kCursorBlinkNs = 267'000'000;  // about 16 video frames per phase, as on the PC
}  // namespace

bool ScreenPresenter::CursorPhase() const { return (backend_.RealNanoseconds() / kCursorBlinkNs) % 2 == 0; }

int64_t ScreenPresenter::NanosecondsToCursorBlink() const {
  const pc::Machine& m = pc::TheMachine();
  if (!pc::IsTextMode(m.adapter) || !m.cursor_enabled) return -1;
  const int64_t now = backend_.RealNanoseconds();
  return (now / kCursorBlinkNs + 1) * kCursorBlinkNs - now;
}

void ScreenPresenter::Present(bool force) {
  const int64_t start = backend_.RealNanoseconds();
  const pc::PixelRegion changed = tracker_.Update(pc::TheMachine(), CursorPhase(), shown_);
  last_present_ns_ = start;
  if (!force && changed.Empty()) return;
  backend_.Show(shown_, force ? pc::kWholeScreen : changed);
  present_cost_ns_ = backend_.RealNanoseconds() - start;
}

int64_t ScreenPresenter::PresentInterval() const {
  const double share = pc::IsPeriodMachine(pc::TheMachine().model) ? kPacedShare : kWorkingShare;
  const auto interval = static_cast<int64_t>(static_cast<double>(present_cost_ns_) * (1 - share) / share);
  return std::min(interval, kLongestIntervalNs);
}

int64_t ScreenPresenter::DueAt() const {
  // One picture a video frame at most, as the monitor showed them.
  return std::max(VideoFrameStart(last_present_ns_) + kVideoFrameNs, last_present_ns_ + PresentInterval());
}

bool ScreenPresenter::PresentIfDue() {
  if (backend_.RealNanoseconds() < DueAt()) return false;
  Present();
  return true;
}

int64_t ScreenPresenter::NanosecondsUntilDue() const { return std::max<int64_t>(0, DueAt() - backend_.RealNanoseconds()); }

}  // namespace host
