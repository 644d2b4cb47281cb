#pragma once
// Hides the mouse pointer over the window once it has not moved for two
// seconds; it comes back when it moves.
#include <SDL.h>

#include <cstdint>

namespace host {

class PointerHider {
 public:
  static constexpr uint64_t kIdleMs = 2000;

  // The pointer moved over the window, or the window opened under it.
  void Moved() {
    last_motion_ms_ = SDL_GetTicks64();
    if (!shown_) SDL_ShowCursor(SDL_ENABLE);
    shown_ = true;
  }
  void HideIfIdle() {
    if (shown_ && SDL_GetTicks64() - last_motion_ms_ >= kIdleMs) {
      SDL_ShowCursor(SDL_DISABLE);
      shown_ = false;
    }
  }
  // Milliseconds until the pointer hides; none when it is hidden.
  int MillisecondsToHide() const {
    if (!shown_) return -1;
    const uint64_t idle = SDL_GetTicks64() - last_motion_ms_;
    return idle >= kIdleMs ? 0 : static_cast<int>(kIdleMs - idle);
  }

 private:
  uint64_t last_motion_ms_ = 0;
  bool shown_ = true;
};

}  // namespace host
