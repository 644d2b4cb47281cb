/*
 * Asks SDL for the window's present state on each call instead of remembering it, so a change made
 * elsewhere is respected. Only the manual move and the old rectangle are kept between calls.
 */
#include "host/window/fullscreen_toggle.h"

namespace host {

namespace {
bool Framed(SDL_Window* window) {
  int top = 0, left = 0, bottom = 0, right = 0;
  return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top || left || bottom || right);
}
}  // namespace

void FullscreenToggle::Toggle(SDL_Window* window) {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window, 0);
    // Restored after full screen is left, so that size and position apply to the ordinary window.
    if (laid_over_) {
      SDL_SetWindowSize(window, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
    return;
  }
  SDL_Rect display{};
  laid_over_ = !Framed(window) && SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) == 0;
  if (laid_over_) {
    // Read before the window is moved, or the old place would be lost.
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
  }
  SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace host
