#include "host/window/window_surface.h"

#include <cstdint>

namespace host {

namespace {
// The 640 x 350 picture filled a 4:3 monitor: pixels are 35:48.
SDL_Rect PictureRect(int width, int height) {
  int w = width, h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}
}  // namespace

WindowSurface::~WindowSurface() {
  if (staging_) SDL_FreeSurface(staging_);
}

SDL_Surface* WindowSurface::PreparedSurface(bool& laid_out) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  laid_out = false;
  if (!surface) return nullptr;
  if (surface->w == surface_width_ && surface->h == surface_height_) return surface;
  surface_width_ = surface->w;
  surface_height_ = surface->h;
  picture_ = PictureRect(surface->w, surface->h);
  scaler_.Resize(picture_.w, picture_.h);
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 || surface->format->Bmask != 0xFF) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, picture_.w, picture_.h, 32, SDL_PIXELFORMAT_RGB888);
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  laid_out = true;
  return surface;
}

void WindowSurface::Show(const pc::Frame& frame, const pc::PixelRegion& changed) {
  bool laid_out = false;
  SDL_Surface* surface = PreparedSurface(laid_out);
  if (!surface) return;
  const bool whole = laid_out || changed == pc::kWholeScreen;
  SDL_Surface* target = staging_ ? staging_ : surface;
  const int x0 = staging_ ? 0 : picture_.x, y0 = staging_ ? 0 : picture_.y;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  auto* pixels = static_cast<uint32_t*>(target->pixels) + static_cast<size_t>(y0) * (target->pitch / 4) + x0;
  const pc::PixelRegion written = scaler_.Scale(frame, whole ? pc::kWholeScreen : changed, pixels, target->pitch / 4);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (written.Empty()) return;
  const SDL_Rect source{written.first_column, written.first_row, written.last_column - written.first_column + 1,
                        written.last_row - written.first_row + 1};
  SDL_Rect shown{picture_.x + source.x, picture_.y + source.y, source.w, source.h};
  if (staging_) SDL_BlitSurface(staging_, &source, surface, &shown);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
  }
}

}  // namespace host
