#pragma once
// Draws the virtual PC's screen into a window's surface: the 640 x 350
// picture at the 4:3 shape of the monitor it was made for, sharply scaled,
// centred with black bars, laid out afresh whenever the surface has another
// size.
#include <SDL.h>

#include "host/interactive/sharp_scaler.h"
#include "platform/pc/display.h"

namespace host {

class WindowSurface {
 public:
  explicit WindowSurface(SDL_Window* window) : window_(window) {}
  WindowSurface(const WindowSurface&) = delete;
  WindowSurface& operator=(const WindowSurface&) = delete;
  ~WindowSurface();

  // Draws the pixels of `changed` from `frame` and updates that part of the
  // window; everything on pc::kWholeScreen or a new layout.
  void Show(const pc::Frame& frame, const pc::PixelRegion& changed);

 private:
  // The window's surface, laid out afresh (bars and scaler) when its size changed.
  SDL_Surface* PreparedSurface(bool& laid_out);

  SDL_Window* window_;
  SharpScaler scaler_;
  SDL_Rect picture_{};
  int surface_width_ = 0, surface_height_ = 0;
  SDL_Surface* staging_ = nullptr;  // for windows whose pixels are not 0x00RRGGBB
};

}  // namespace host
