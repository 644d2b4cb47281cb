/*
 * Renders the machine's screen into one frame and compares it with the frame last shown, so that
 * only the differing rectangle is scaled and sent to the window. A change of surface size, the
 * first picture or a forced call redraws the whole screen instead. The time each drawing takes is
 * measured and sets the wait before the next, which keeps the cost of showing the screen to a
 * small share of the time.
 */
#include "host/window/screen_presenter.h"

#include <algorithm>
#include <cstring>

#include "platform/pc/machine.h"

namespace host {

namespace {
constexpr double kFrameIntervalMs = 1000.0 / 60;
// The largest share of the time that showing the screen may take: while the
// program works flat out, and while a period machine's pace keeps the host
// mostly asleep, so that watching a slow drawing costs next to nothing.
constexpr double kWorkingShare = 0.1;
constexpr double kPacedShare = 0.003;
// Yet at least four pictures a second, so that on a slow computer (or a
// sanitized build) a drawing is still seen to move.
constexpr double kLongestFrameIntervalMs = 250;
constexpr uint64_t kCursorBlinkMs = 267;  // about 16 video frames per phase, as on the PC

// The 640 x 350 picture filled a 4:3 monitor: pixels are 35:48.
SDL_Rect PictureRect(int width, int height) {
  // A 1000 x 600 surface would need 750 rows at full width, so the height decides: 800 x 600,
  // placed at x = 100.
  int w = width, h = width * 3 / 4;
  if (h > height) {
    h = height;
    w = height * 4 / 3;
  }
  return SDL_Rect{(width - w) / 2, (height - h) / 2, w, h};
}
}  // namespace

ScreenPresenter::~ScreenPresenter() {
  if (staging_) SDL_FreeSurface(staging_);
}

// Derived from the clock alone, so the phase needs no state and agrees with the time computed
// below.
bool ScreenPresenter::CursorPhase() const { return (SDL_GetTicks64() / kCursorBlinkMs) % 2 == 0; }

int ScreenPresenter::MillisecondsToCursorBlink() const {
  const pc::Machine& m = pc::TheMachine();
  if (m.adapter.video_mode > 0x07 || !m.cursor_enabled) return -1;
  const uint64_t now = SDL_GetTicks64();
  // The distance to the next multiple of the blink time: at 600 ms that is 801 - 600 = 201 ms.
  return static_cast<int>((now / kCursorBlinkMs + 1) * kCursorBlinkMs - now);
}

SDL_Surface* ScreenPresenter::PreparedSurface(bool& laid_out) {
  // Fetched on each call because SDL invalidates the window surface when the window is resized.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  laid_out = false;
  if (!surface) return nullptr;
  if (surface->w == surface_width_ && surface->h == surface_height_) return surface;
  surface_width_ = surface->w;
  surface_height_ = surface->h;
  picture_ = PictureRect(surface->w, surface->h);
  scaler_.Resize(picture_.w, picture_.h);
  // The old staging surface has the old picture's size, so it goes even if the new layout needs
  // one again.
  if (staging_) SDL_FreeSurface(staging_);
  staging_ = nullptr;
  // The scaler's pixels are 32-bit 0x00RRGGBB. Any other format gets a staging surface, and the
  // blit converts it.
  if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xFF0000 || surface->format->Bmask != 0xFF) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, picture_.w, picture_.h, 32, SDL_PIXELFORMAT_RGB888);
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  laid_out = true;
  return surface;
}

// Trims equal rows from top and bottom, then equal columns from both sides. For identical frames
// the first row passes the last, no column is marked, and the region comes out empty.
SharpScaler::Region ScreenPresenter::ChangedRegion() {
  SharpScaler::Region changed = SharpScaler::kWholeScreen;
  const size_t row_bytes = pc::kScreenWidth * sizeof(uint32_t);
  auto row_of = [](const pc::Frame& frame, int row) { return &frame.pixels[static_cast<size_t>(row) * pc::kScreenWidth]; };
  auto same = [&](int row) { return std::memcmp(row_of(frame_, row), row_of(shown_, row), row_bytes) == 0; };
  while (changed.first_row <= changed.last_row && same(changed.first_row)) ++changed.first_row;
  while (changed.last_row >= changed.first_row && same(changed.last_row)) --changed.last_row;
  // Which columns differ in any of those rows, gathered in one pass a row.
  column_changes_.fill(0);
  for (int row = changed.first_row; row <= changed.last_row; ++row) {
    const uint32_t *now = row_of(frame_, row), *before = row_of(shown_, row);
    // XOR leaves a nonzero value where the pixels differ, and OR keeps it across the rows.
    for (int x = 0; x < pc::kScreenWidth; ++x) column_changes_[x] |= now[x] ^ before[x];
  }
  while (changed.first_column <= changed.last_column && !column_changes_[changed.first_column]) ++changed.first_column;
  while (changed.last_column >= changed.first_column && !column_changes_[changed.last_column]) --changed.last_column;
  return changed;
}

void ScreenPresenter::Present(bool force) {
  const uint64_t start = SDL_GetPerformanceCounter();
  pc::RenderScreen(pc::TheMachine(), CursorPhase(), frame_);
  // Set before the early returns, so an unchanged screen also starts a new interval.
  last_present_ms_ = SDL_GetTicks64();
  bool laid_out = false;
  SDL_Surface* surface = PreparedSurface(laid_out);
  if (!surface) return;
  const bool whole = !have_shown_ || laid_out || force;
  const SharpScaler::Region changed = whole ? SharpScaler::kWholeScreen : ChangedRegion();
  if (changed.Empty()) return;
  // Has to follow the comparison above; from here shown_ holds the new picture and frame_ is free
  // for the next one.
  std::swap(frame_, shown_);
  have_shown_ = true;

  SDL_Surface* target = staging_ ? staging_ : surface;
  // The staging surface holds just the picture, so drawing starts at its corner; the window
  // surface also holds the bars.
  const int x0 = staging_ ? 0 : picture_.x, y0 = staging_ ? 0 : picture_.y;
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  // SDL gives the pitch in bytes, and dividing by 4 makes it pixels.
  auto* pixels = static_cast<uint32_t*>(target->pixels) + static_cast<size_t>(y0) * (target->pitch / 4) + x0;
  const SharpScaler::Region written = scaler_.Scale(shown_, changed, pixels, target->pitch / 4);
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (written.Empty()) return;
  // Both ends of the region are inclusive, hence the + 1.
  const SDL_Rect source{written.first_column, written.first_row, written.last_column - written.first_column + 1,
                        written.last_row - written.first_row + 1};
  SDL_Rect shown{picture_.x + source.x, picture_.y + source.y, source.w, source.h};
  if (staging_) SDL_BlitSurface(staging_, &source, surface, &shown);
  if (whole) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &shown, 1);
  }
  present_cost_ms_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                     static_cast<double>(SDL_GetPerformanceFrequency());
}

double ScreenPresenter::PresentIntervalMs() const {
  const double share = pc::IsPeriodMachine(pc::TheMachine().model) ? kPacedShare : kWorkingShare;
  // Solves cost / (cost + wait) = share for the wait. A cost of 5 ms waits 45 ms at a share of
  // 0.1; at 0.003 it would be about 1662 ms, which the clamp cuts to 250.
  return std::clamp(present_cost_ms_ * (1 - share) / share, kFrameIntervalMs, kLongestFrameIntervalMs);
}

bool ScreenPresenter::PresentIfDue() {
  if (static_cast<double>(SDL_GetTicks64() - last_present_ms_) < PresentIntervalMs()) return false;
  Present();
  return true;
}

int64_t ScreenPresenter::NanosecondsUntilDue() const {
  constexpr double kNsPerMs = 1e6;
  const double due = PresentIntervalMs() - static_cast<double>(SDL_GetTicks64() - last_present_ms_);
  return due > 0 ? static_cast<int64_t>(due * kNsPerMs) : 0;
}

}  // namespace host
