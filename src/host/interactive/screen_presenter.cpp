#include "host/interactive/screen_presenter.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr int64_t kFrameIntervalNs = 1'000'000'000 / 60;
// The largest share of the time that showing the screen may take: while the
// program works flat out, and while a period machine's pace keeps the host
// mostly asleep, so that watching a slow drawing costs next to nothing.
constexpr double kWorkingShare = 0.1;
constexpr double kPacedShare = 0.003;
// Yet at least four pictures a second, so that on a slow computer (or a
// sanitized build) a drawing is still seen to move.
constexpr int64_t kLongestFrameIntervalNs = 250'000'000;
constexpr int64_t kCursorBlinkNs = 267'000'000;  // about 16 video frames per phase, as on the PC
}  // namespace

bool ScreenPresenter::CursorPhase() const { return (backend_.RealNanoseconds() / kCursorBlinkNs) % 2 == 0; }

int64_t ScreenPresenter::NanosecondsToCursorBlink() const {
  const pc::Machine& m = pc::TheMachine();
  if (m.adapter.video_mode > 0x07 || !m.cursor_enabled) return -1;
  const int64_t now = backend_.RealNanoseconds();
  return (now / kCursorBlinkNs + 1) * kCursorBlinkNs - now;
}

PixelRegion ScreenPresenter::ChangedRegion() {
  PixelRegion changed = kWholeScreen;
  const size_t row_bytes = pc::kScreenWidth * sizeof(uint32_t);
  auto row_of = [](const pc::Frame& frame, int row) { return &frame.pixels[static_cast<size_t>(row) * pc::kScreenWidth]; };
  auto same = [&](int row) { return std::memcmp(row_of(frame_, row), row_of(shown_, row), row_bytes) == 0; };
  while (changed.first_row <= changed.last_row && same(changed.first_row)) ++changed.first_row;
  while (changed.last_row >= changed.first_row && same(changed.last_row)) --changed.last_row;
  // Which columns differ in any of those rows, gathered in one pass a row.
  column_changes_.fill(0);
  for (int row = changed.first_row; row <= changed.last_row; ++row) {
    const uint32_t *now = row_of(frame_, row), *before = row_of(shown_, row);
    for (int x = 0; x < pc::kScreenWidth; ++x) column_changes_[x] |= now[x] ^ before[x];
  }
  while (changed.first_column <= changed.last_column && !column_changes_[changed.first_column]) ++changed.first_column;
  while (changed.last_column >= changed.first_column && !column_changes_[changed.last_column]) --changed.last_column;
  return changed;
}

void ScreenPresenter::Present(bool force) {
  const int64_t start = backend_.RealNanoseconds();
  pc::RenderScreen(pc::TheMachine(), CursorPhase(), frame_);
  last_present_ns_ = start;
  const PixelRegion changed = !have_shown_ || force ? kWholeScreen : ChangedRegion();
  if (changed.Empty()) return;
  std::swap(frame_, shown_);
  have_shown_ = true;
  backend_.Show(shown_, changed);
  present_cost_ns_ = backend_.RealNanoseconds() - start;
}

int64_t ScreenPresenter::PresentInterval() const {
  const double share = pc::IsPeriodMachine(pc::TheMachine().model) ? kPacedShare : kWorkingShare;
  const auto interval = static_cast<int64_t>(static_cast<double>(present_cost_ns_) * (1 - share) / share);
  return std::clamp(interval, kFrameIntervalNs, kLongestFrameIntervalNs);
}

bool ScreenPresenter::PresentIfDue() {
  if (backend_.RealNanoseconds() - last_present_ns_ < PresentInterval()) return false;
  Present();
  return true;
}

int64_t ScreenPresenter::NanosecondsUntilDue() const {
  const int64_t due = PresentInterval() - (backend_.RealNanoseconds() - last_present_ns_);
  return due > 0 ? due : 0;
}

}  // namespace host
