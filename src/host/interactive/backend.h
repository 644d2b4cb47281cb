#pragma once
// What an interactive host needs of the place that shows the PC, a window or
// a web page: a backend. It reads a steady real clock, waits for the user's
// input and reports it as events, draws the screen, and carries out the few
// things only it can do (the title, full screen, a screenshot). Everything
// else, the pacing, the held keys, pause, the machine keys and the title's
// text, is the interactive host's, written once for every backend.
#include <cstdint>
#include <string>

#include "host/interactive/title_text.h"
#include "host/keys/host_command.h"
#include "platform/pc/display.h"
#include "platform/pc/keyboard.h"

namespace host {

// What a backend reports while it waits, in the order it happened.
class BackendEvents {
 public:
  virtual ~BackendEvents() = default;
  // A key of the PC was typed at `real_ns` on the backend's clock.
  virtual void KeyTyped(pc::KeyStroke key, int64_t real_ns) = 0;
  // A key other than a modifier went down (not a repeat) or up; `key` is
  // the backend's own name for the physical key. These end a pause.
  virtual void KeyPressed(uint32_t key) = 0;
  virtual void KeyReleased(uint32_t key) = 0;
  virtual void Command(HostCommand command) = 0;
  // What was shown is lost or laid out afresh: the screen is drawn whole.
  virtual void Exposed() = 0;
  // The user closed the window or page: the program ends.
  virtual void Closed() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // A steady clock in nanoseconds, the one event times are given on.
  virtual int64_t RealNanoseconds() const = 0;
  // Waits up to `nanoseconds` for input and reports it to `events`;
  // returns once some came or the time is up, or earlier for a reason of
  // its own. With 0 it reports what is pending without waiting.
  virtual void WaitForEvents(int64_t nanoseconds, BackendEvents& events) = 0;
  // Draws the pixels of `changed` from the 640 x 350 `frame`; pc::kWholeScreen
  // asks for everything, the surroundings of the picture included.
  virtual void Show(const pc::Frame& frame, const pc::PixelRegion& changed) = 0;
  virtual void SetTitle(const std::string& title) = 0;
  // The state the title names, given with every new title, for a backend
  // that shows it in other ways too (a page's buttons).
  virtual void ShowState(const TitleState&) {}
  virtual void ToggleFullScreen() = 0;
  // Saves `frame`, the picture last shown, where the user finds it.
  virtual void SaveScreenshot(const pc::Frame& frame) = 0;
};

}  // namespace host
