#pragma once
// Shows the virtual PC in an SDL window: the 640 x 350 screen at the 4:3
// shape of the monitor it was made for, PC keys into the keyboard queue, and
// the program's waits and polls pumping the window.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/pc/display.h"
#include "platform/pc/host_hooks.h"

namespace host {

class WindowHost : public pc::HostHooks {
 public:
  // Screenshots are written into `screenshot_dir`.
  explicit WindowHost(std::filesystem::path screenshot_dir) : screenshot_dir_(std::move(screenshot_dir)) {}
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost() override;

  // Opens the window; false with `error` set when there is no display.
  bool Open(std::string& error);

  void KeyboardPolled() override;
  void WaitForKey() override;
  void Delay(uint32_t milliseconds) override;

  // Presents the current screen now.
  void Present();

 private:
  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void PresentIfDue();
  void ToggleFullscreen();
  void SaveScreenshot();
  bool CursorPhase() const;
  SDL_Rect PictureRect() const;
  bool EnsureScaledTarget();

  std::filesystem::path screenshot_dir_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;  // 640 x 350, nearest
  SDL_Texture* scaled_ = nullptr;  // integer multiple, linear
  int scale_ = 0;
  pc::Frame frame_;
  pc::Frame shown_;
  uint64_t last_present_ms_ = 0;
  bool shown_cursor_phase_ = false;
  bool have_shown_ = false;
};

}  // namespace host
