#pragma once
// What the page hands the program between two of its waits, kept in the
// order it came and reported to the interactive host at the next one: keys
// from the keyboard or the page's key strip, typed letters, and the page's
// buttons.
#include <cstdint>
#include <deque>
#include <string_view>
#include <variant>

#include "host/interactive/backend.h"
#include "host/web/dom_keys.h"
#include "platform/pc/machine_models.h"

namespace host {

class PageInput {
 public:
  // A key went down or up at `real_ns`; true when it is the program's or the
  // host's, so that the page keeps the browser from acting on it too.
  bool KeyDown(const DomKey& key, int64_t real_ns);
  bool KeyUp(const DomKey& key);
  // Characters typed into the page's letter field.
  void Type(std::string_view utf8, int64_t real_ns);
  // The page's machine list: the host steps machine by machine up to `model`.
  void ChooseMachine(pc::MachineModel model) { events_.push_back(MachineChosen{model}); }
  // The page's pause button: a pause, or the end of the one in force.
  void TogglePause(bool paused);
  void Screenshot() { events_.push_back(HostCommand::kScreenshot); }

  bool Empty() const { return events_.empty(); }
  // Reports everything that came, in order, and forgets it.
  void Deliver(BackendEvents& events);

 private:
  struct Typed {
    pc::KeyStroke key;
    int64_t real_ns;
  };
  struct Pressed {
    uint32_t key;
  };
  struct Released {
    uint32_t key;
  };
  struct MachineChosen {
    pc::MachineModel model;
  };
  using Event = std::variant<Typed, Pressed, Released, HostCommand, MachineChosen>;
  struct Reporter;

  std::deque<Event> events_;
};

}  // namespace host
