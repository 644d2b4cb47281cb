#pragma once
// The web page as the interactive host's backend: the browser's clock, the
// page's input (gathered by the page while the program is suspended), the
// canvas, the document's title, full screen and a downloaded screenshot.
#include <cstdint>
#include <string>
#include <vector>

#include "host/interactive/backend.h"
#include "host/web/page_input.h"

namespace host {

class PageBackend : public Backend {
 public:
  PageBackend();

  int64_t RealNanoseconds() const override;
  // Suspends the program for a wait, or at the latest once a video frame
  // after the last suspension, so that the page stays live while the
  // program works; otherwise only reports what the page gathered.
  void WaitForEvents(int64_t nanoseconds, BackendEvents& events) override;
  void Show(const pc::Frame& frame, const pc::PixelRegion& changed) override;
  void SetTitle(const std::string& title) override;
  // The page's machine list and pause button follow it.
  void ShowState(const TitleState& state) override;
  void ToggleFullScreen() override;
  void SaveScreenshot(const pc::Frame& frame) override;

  // What the page hands over while the program is suspended.
  PageInput& Input() { return input_; }
  // Whether the page shows the PC paused.
  bool Paused() const { return paused_; }

 private:
  void Suspend(int64_t nanoseconds);

  PageInput input_;
  std::vector<uint8_t> rgba_;
  int64_t last_suspension_ns_;
  bool paused_ = false;
};

}  // namespace host
