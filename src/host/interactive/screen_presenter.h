#pragma once
// Shows the virtual PC's screen through a backend: brings the picture up to
// date where the screen changed, hands the backend that part, and decides
// when a new picture is due, so that showing the screen takes only a small
// share of the time. The text cursor blinks here too.
#include <cstdint>

#include "host/interactive/backend.h"
#include "platform/pc/display.h"
#include "platform/pc/screen_tracker.h"

namespace host {

class ScreenPresenter {
 public:
  explicit ScreenPresenter(Backend& backend) : backend_(backend) {}
  ScreenPresenter(const ScreenPresenter&) = delete;
  ScreenPresenter& operator=(const ScreenPresenter&) = delete;

  // Shows the current screen now if it changed, or whole in any case with `force`.
  void Present(bool force = false);
  // Presents once a video frame at most, and less often when showing the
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
  // How long after a picture the next may come, by the cost of the last.
  int64_t PresentInterval() const;
  // The real moment the next picture is due.
  int64_t DueAt() const;

  Backend& backend_;
  pc::ScreenTracker tracker_;
  pc::Frame shown_;
  int64_t last_present_ns_ = 0;
  int64_t present_cost_ns_ = 0;  // of the last picture that changed
};

}  // namespace host
