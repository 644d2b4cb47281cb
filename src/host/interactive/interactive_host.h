#pragma once
// The host of a PC that a person watches and types at, over a backend (a
// window, a web page): PC keys into the keyboard queue, the host's own
// commands, the screen shown while the program works and waits, a title
// naming machine and mode and counting a timed run's seconds, and, on a
// period machine, real time kept in step with the modelled time at the
// program's waits and polls. The backend gets its title and first picture
// at the program's first wait or poll.
#include <cstdint>
#include <functional>
#include <optional>

#include "host/interactive/backend.h"
#include "host/interactive/held_keys.h"
#include "host/interactive/pacer.h"
#include "host/interactive/screen_presenter.h"
#include "host/interactive/title_text.h"
#include "platform/pc/host_hooks.h"
#include "platform/pc/machine_models.h"

namespace host {

class InteractiveHost : public pc::HostHooks, private BackendEvents {
 public:
  explicit InteractiveHost(Backend& backend) : backend_(backend), presenter_(backend) {}
  InteractiveHost(const InteractiveHost&) = delete;
  InteractiveHost& operator=(const InteractiveHost&) = delete;

  void KeyboardPolled() override;
  void WaitForKey() override;
  void Delay(uint32_t milliseconds) override;
  void PageShown() override;

 private:
  // Where the program is: at a keyboard poll, at a moment that must come in
  // real time before it goes on (a delay's end, a wait for a key), or at a
  // page just shown, which belongs to that moment and is not shown before.
  enum class PaceAt { kPoll, kMoment, kPageMoment };
  // A period machine is in force: the host follows the virtual clock.
  static bool Paced();
  // Sleeps, with the backend served, while the virtual clock is ahead of real
  // time; at a poll only once it has reached a later video frame.
  void KeepPace(PaceAt at);
  // Sleeps while `remaining` gives a positive number of nanoseconds, with
  // the backend served and, with `show_screen`, the screen shown when due.
  void SleepWhile(const std::function<int64_t()>& remaining, bool show_screen);
  // Waits up to `nanoseconds` for the backend's events, handling them, and
  // stays paused for as long as a pause they began lasts.
  void WaitForEvents(int64_t nanoseconds);
  // The title, and every few milliseconds events, keys that are due and the screen.
  void ServeBackend();
  void RealTimeDelay(uint32_t milliseconds);
  // The program waits for a key: the virtual clock moves with real time.
  void FollowRealTime();
  // How long a wait for a key may sleep: until a held key is due, at most.
  int64_t IdleWaitNanoseconds() const;
  // `nanoseconds`, or less when the cursor blinks sooner.
  int64_t WakeWithin(int64_t nanoseconds) const;

  void KeyTyped(pc::KeyStroke key, int64_t real_ns) override;
  void KeyPressed(uint32_t key) override;
  void KeyReleased(uint32_t key) override;
  void Command(HostCommand command) override;
  void Exposed() override;
  [[noreturn]] void Closed() override;

  void ReleaseDueKeys();
  void UseMachineModel(pc::MachineModel model);
  // Freezes the PC until a key is pressed and released; that key is not typed.
  void BeginPause();
  void EndPause();
  // The whole seconds a running stopwatch has counted; none when no run is timed.
  std::optional<int64_t> StopwatchSeconds() const;
  void UpdateTitle();

  Backend& backend_;
  ScreenPresenter presenter_;
  Pacer pacer_;
  HeldKeys held_keys_;
  std::optional<TitleState> title_state_;  // as the backend shows it
  std::optional<int64_t> abandoned_run_;     // the start of a stopwatch left running
  bool paused_ = false;
  std::optional<uint32_t> resume_key_;  // pressed while paused
  int64_t pause_start_ns_ = 0;
  int64_t paused_ns_ = 0;  // real time spent paused
  int64_t last_pump_ns_ = 0;
  int polls_to_skip_ = 0;  // before a poll serves the backend again
};

}  // namespace host
