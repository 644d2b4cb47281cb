#pragma once
// Shows the virtual PC's screen through a backend: renders it, finds the
// part that changed since the picture last shown, and decides when a new
// picture is due, so that showing the screen takes only a small share of
// the time. The text cursor blinks here too.
#include <array>
#include <cstdint>

#include "host/interactive/backend.h"
#include "host/interactive/pixel_region.h"
#include "platform/pc/display.h"

namespace host {

class ScreenPresenter {
 public:
  explicit ScreenPresenter(Backend& backend) : backend_(backend) {}
  ScreenPresenter(const ScreenPresenter&) = delete;
  ScreenPresenter& operator=(const ScreenPresenter&) = delete;

  // Shows the current screen now if it changed, or whole in any case with `force`.
  void Present(bool force = false);
  // Presents at the display's rate at most, and less often when showing the
  // screen would take more than its share of the time; true when it was due.
  bool PresentIfDue();
  // Nanoseconds until PresentIfDue would present.
  int64_t NanosecondsUntilDue() const;
  // The picture last shown.
  const pc::Frame& Shown() const { return shown_; }
  // Nanoseconds until the text cursor next blinks; -1 when it does not blink.
  int64_t NanosecondsToCursorBlink() const;

 private:
  bool CursorPhase() const;
  int64_t PresentInterval() const;
  // Where the screen just rendered differs from the one shown.
  PixelRegion ChangedRegion();

  Backend& backend_;
  pc::Frame frame_;
  pc::Frame shown_;
  std::array<uint32_t, pc::kScreenWidth> column_changes_{};
  int64_t last_present_ns_ = 0;
  int64_t present_cost_ns_ = 0;  // of the last picture that changed
  bool have_shown_ = false;
};

}  // namespace host
