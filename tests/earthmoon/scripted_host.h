#pragma once
// An in-process host for runs of the demonstration: it counts keyboard polls
// and milliseconds of delay, hands over keys at chosen polls or after chosen
// delays, and answers every wait for a key from a list. A run that polls on
// and on without end is stopped.
#include <cstdint>
#include <deque>

#include "platform/pc/host_hooks.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"

namespace earthmoon_test {

class ScriptedHost : public pc::HostHooks {
 public:
  static constexpr uint64_t kPollLimit = 1'000'000;

  // Keys to hand over, in order, each once `at_poll` polls have been made
  // or once `at_delay_ms` milliseconds have been spent (0: not that way).
  struct Press {
    pc::KeyStroke key;
    uint64_t at_poll = 0, at_delay_ms = 0;
  };
  std::deque<Press> presses;
  // Keys for the waits, in order; an empty list ends the program.
  std::deque<pc::KeyStroke> waits;

  uint64_t polls = 0;
  uint64_t delay_ms = 0;
  // Polls made after the last pressed key was taken from the queue.
  uint64_t polls_after_presses = 0;

  void KeyboardPolled() override {
    if (++polls > kPollLimit) throw pc::ProgramExit{4};
    if (presses.empty() && pressed_ && pc::TheMachine().keyboard.Empty()) ++polls_after_presses;
    Fire();
  }
  void WaitForKey() override {
    if (waits.empty()) throw pc::ProgramExit{3};
    pc::TheMachine().keyboard.Push(waits.front());
    waits.pop_front();
  }
  void Delay(uint32_t milliseconds) override {
    delay_ms += milliseconds;
    Fire();
  }

 private:
  void Fire() {
    if (presses.empty() || !pc::TheMachine().keyboard.Empty()) return;
    const Press& next = presses.front();
    if ((next.at_poll && polls >= next.at_poll) || (next.at_delay_ms && delay_ms >= next.at_delay_ms)) {
      pc::TheMachine().keyboard.Push(next.key);
      presses.pop_front();
      pressed_ = true;
    }
  }

  bool pressed_ = false;
};

}  // namespace earthmoon_test
