#pragma once
// Draws the virtual PC's screen into a window: the 640 x 350 picture at the
// 4:3 shape of the monitor it was made for, centred with black bars, laid
// out afresh whenever the window's surface has another size, and only the
// rows that changed since the last picture.
#include <SDL.h>

#include <array>
#include <cstdint>

#include "host/window/sharp_scaler.h"
#include "platform/pc/display.h"

namespace host {

class ScreenPresenter {
 public:
  explicit ScreenPresenter(SDL_Window* window) : window_(window) {}
  ScreenPresenter(const ScreenPresenter&) = delete;
  ScreenPresenter& operator=(const ScreenPresenter&) = delete;
  ~ScreenPresenter();

  // Shows the current screen now if it changed, or in any case with `force`.
  void Present(bool force = false);
  // Presents at the display's rate at most, and less often when showing the
  // screen would take more than its share of the time; true when it was due.
  bool PresentIfDue();
  // Nanoseconds until PresentIfDue would present.
  int64_t NanosecondsUntilDue() const;
  // The picture last shown, at 640 x 350.
  const pc::Frame& Shown() const { return shown_; }
  // Milliseconds until the text cursor next blinks; -1 when it does not blink.
  int MillisecondsToCursorBlink() const;

 private:
  bool CursorPhase() const;
  double PresentIntervalMs() const;
  // The window's surface, laid out afresh (bars and scaler) when its size changed.
  SDL_Surface* PreparedSurface(bool& laid_out);
  // Where the screen just rendered differs from the one shown.
  SharpScaler::Region ChangedRegion();

  SDL_Window* window_;
  SharpScaler scaler_;
  SDL_Rect picture_{};
  int surface_width_ = 0, surface_height_ = 0;
  SDL_Surface* staging_ = nullptr;  // for windows whose pixels are not 0x00RRGGBB
  pc::Frame frame_;
  pc::Frame shown_;
  std::array<uint32_t, pc::kScreenWidth> column_changes_{};
  uint64_t last_present_ms_ = 0;
  double present_cost_ms_ = 0;  // of the last frame that changed
  bool have_shown_ = false;
};

}  // namespace host
