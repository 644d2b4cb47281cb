#pragma once
// What the virtual PC asks of whoever shows it: a window or a test. The
// platform's waits and polls call these, so input arrives and frames are
// presented without threads.
#include <cstdint>

namespace pc {

class HostHooks {
 public:
  virtual ~HostHooks() = default;
  // The program looked at the keyboard without waiting.
  virtual void KeyboardPolled() = 0;
  // The program waits for a key and the queue is empty: return once a key
  // is queued (or end the program).
  virtual void WaitForKey() = 0;
  // The program pauses for `milliseconds`.
  virtual void Delay(uint32_t milliseconds) = 0;
  // The program asked the BIOS to show a display page.
  virtual void PageShown() {}
};

// Thrown to end the program with an exit status; the host catches it.
struct ProgramExit {
  int status;
};

}  // namespace pc
