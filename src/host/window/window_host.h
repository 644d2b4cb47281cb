#pragma once
// Shows the virtual PC in an SDL window: the screen, PC keys into the
// keyboard queue, the window's own keys, and, on a period machine, real
// time kept in step with the modelled time at the program's waits and polls.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/window/fullscreen_toggle.h"
#include "host/window/held_keys.h"
#include "host/window/pacer.h"
#include "host/window/pointer_hider.h"
#include "host/window/screen_presenter.h"
#include "host/window/window_title.h"
#include "platform/pc/host_hooks.h"
#include "platform/pc/machine.h"

namespace host {

class WindowHost : public pc::HostHooks {
 public:
  // Screenshots are written into `screenshot_dir`; `machine` is the PC the
  // program will run on, named in the title from the start.
  WindowHost(std::filesystem::path screenshot_dir, const pc::MachineSettings& machine)
      : screenshot_dir_(std::move(screenshot_dir)), title_state_{machine.model, machine.coprocessor} {}
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;
  ~WindowHost() override;

  // Opens the window; false with a one-line `error` when there is no display.
  bool Open(std::string& error);

  void KeyboardPolled() override;
  void WaitForKey() override;
  void Delay(uint32_t milliseconds) override;
  void PageShown() override;

 private:
  enum class PaceAt { kPoll, kMoment };
  // A period machine is in force: the window follows the virtual clock.
  static bool Paced();
  // Sleeps, with the window served, while the virtual clock is ahead of real
  // time; at a poll only once it leads by more than a poll may.
  void KeepPace(PaceAt at);
  // Sleeps while `remaining` gives a positive number of nanoseconds, with
  // the window served.
  void SleepWhile(const std::function<int64_t()>& remaining);
  // Waits up to `nanoseconds` for the window's events, handling them.
  void WaitForEvents(int64_t nanoseconds);
  // Events, keys that are due, the title, the pointer and the screen, every few milliseconds.
  void ServeWindow();
  void RealTimeDelay(uint32_t milliseconds);
  // The program waits for a key: the virtual clock moves with real time.
  void FollowRealTime();
  // How long a wait for a key may sleep: until a held key is due, at most.
  int IdleWaitMilliseconds() const;
  // `milliseconds`, or less when the cursor blinks or the pointer hides sooner.
  int WakeWithin(int64_t milliseconds) const;

  void PumpEvents();
  void HandleEvent(const SDL_Event& event);
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  // Hands a typed key to the PC at the virtual moment of `timestamp` (SDL ticks).
  void TypeKey(pc::KeyStroke key, uint32_t timestamp);
  void ReleaseDueKeys();
  void UseMachineModel(pc::MachineModel model);
  // Freezes the PC until a key is pressed and released; that key is not typed.
  void Pause();
  void UpdateTitle();
  void SaveScreenshot();

  std::filesystem::path screenshot_dir_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<ScreenPresenter> presenter_;
  FullscreenToggle fullscreen_;
  PointerHider pointer_;
  Pacer pacer_;
  HeldKeys held_keys_;
  TitleState title_state_;
  bool paused_ = false;
  int64_t paused_ns_ = 0;  // real time spent paused
  uint64_t last_pump_ms_ = 0;
};

}  // namespace host
