#include "host/web/page_backend.h"

#include <emscripten.h>

#include "host/web/page_calls.h"
#include "platform/pc/display.h"

namespace host {

namespace {
constexpr int64_t kNsPerMs = 1'000'000;
// A suspension costs about a millisecond, so a program at work gives the
// page its turn once a video frame.
constexpr int64_t kLongestRunNs = 16 * kNsPerMs;
constexpr int kBytesPerPixel = 4;
}  // namespace

PageBackend::PageBackend()
    : rgba_(static_cast<std::size_t>(pc::kScreenWidth) * pc::kScreenHeight * kBytesPerPixel, 0xFF),
      last_suspension_ns_(RealNanoseconds()) {}

int64_t PageBackend::RealNanoseconds() const { return static_cast<int64_t>(emscripten_get_now() * kNsPerMs); }

void PageBackend::Suspend(int64_t nanoseconds) {
  fpdemo_page_wait(static_cast<double>(nanoseconds) / kNsPerMs);
  last_suspension_ns_ = RealNanoseconds();
}

void PageBackend::WaitForEvents(int64_t nanoseconds, BackendEvents& events) {
  if (input_.Empty()) {
    if (nanoseconds > 0) {
      Suspend(nanoseconds);
    } else if (RealNanoseconds() - last_suspension_ns_ >= kLongestRunNs) {
      Suspend(0);
    }
  }
  input_.Deliver(events);
}

void PageBackend::Show(const pc::Frame& frame, const pc::PixelRegion& changed) {
  if (changed.Empty()) return;
  for (int y = changed.first_row; y <= changed.last_row; ++y) {
    const uint32_t* source = &frame.pixels[static_cast<std::size_t>(y) * pc::kScreenWidth];
    uint8_t* out = &rgba_[(static_cast<std::size_t>(y) * pc::kScreenWidth + changed.first_column) * kBytesPerPixel];
    for (int x = changed.first_column; x <= changed.last_column; ++x, out += kBytesPerPixel) {
      out[0] = static_cast<uint8_t>(source[x] >> 16);
      out[1] = static_cast<uint8_t>(source[x] >> 8);
      out[2] = static_cast<uint8_t>(source[x]);
    }
  }
  fpdemo_page_present(rgba_.data(), changed.first_column, changed.first_row,
                      changed.last_column - changed.first_column + 1, changed.last_row - changed.first_row + 1);
}

void PageBackend::SetTitle(const std::string& title) { fpdemo_page_set_title(title.c_str()); }

void PageBackend::ShowState(const TitleState& state) {
  paused_ = state.paused;
  const std::string machine(pc::MachineModelInfoOf(state.model).name);
  fpdemo_page_show_state(machine.c_str(), state.paused);
}

void PageBackend::ToggleFullScreen() { fpdemo_page_toggle_full_screen(); }

// The page downloads the canvas, which holds `frame`, the picture last shown.
void PageBackend::SaveScreenshot(const pc::Frame&) {
  fpdemo_page_save_screenshot(static_cast<int>(pc::kMonitorPixelAspect.width),
                              static_cast<int>(pc::kMonitorPixelAspect.height));
}

}  // namespace host
