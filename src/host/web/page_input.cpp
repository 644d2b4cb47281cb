#include "host/web/page_input.h"

#include <array>

#include "host/keys/typed_text.h"
#include "platform/pc/machine.h"

namespace host {

namespace {
// Keys that change others and end no pause.
bool IsModifier(std::string_view code) {
  constexpr std::array<std::string_view, 12> kModifiers = {
      "ShiftLeft", "ShiftRight", "ControlLeft", "ControlRight", "AltLeft",    "AltRight",
      "MetaLeft",  "MetaRight",  "CapsLock",    "NumLock",      "ScrollLock", "AltGraph"};
  for (std::string_view modifier : kModifiers) {
    if (code == modifier) return true;
  }
  return false;
}

// The page's name for a physical key, as a number: FNV-1a of its code.
uint32_t KeyNumber(std::string_view code) {
  uint32_t hash = 2166136261u;
  for (const char c : code) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Pressed and released by the page's pause button, which no keyboard has.
constexpr uint32_t kPauseButton = 0;
}  // namespace

bool PageInput::KeyDown(const DomKey& key, int64_t real_ns) {
  const bool repeat = key.flags & kDomRepeat;
  if (!repeat && !IsModifier(key.code)) events_.push_back(Pressed{KeyNumber(key.code)});
  if (const std::optional<HostCommand> command = HostCommandForDomKey(key)) {
    if (!repeat) events_.push_back(*command);
    return true;
  }
  if (const std::optional<pc::KeyStroke> stroke = KeyStrokeForDomKey(key)) {
    events_.push_back(Typed{*stroke, real_ns});
    return true;
  }
  return false;
}

bool PageInput::KeyUp(const DomKey& key) {
  if (!IsModifier(key.code)) events_.push_back(Released{KeyNumber(key.code)});
  return HostCommandForDomKey(key) || KeyStrokeForDomKey(key);
}

void PageInput::Type(std::string_view utf8, int64_t real_ns) {
  if (const std::optional<pc::KeyStroke> stroke = KeyStrokeForText(utf8)) events_.push_back(Typed{*stroke, real_ns});
}

void PageInput::TogglePause(bool paused) {
  if (!paused) {
    events_.push_back(HostCommand::kPause);
    return;
  }
  events_.push_back(Pressed{kPauseButton});
  events_.push_back(Released{kPauseButton});
}

// Reports one event of the page.
struct PageInput::Reporter {
  BackendEvents& events;

  void operator()(const Typed& typed) const { events.KeyTyped(typed.key, typed.real_ns); }
  void operator()(const Pressed& pressed) const { events.KeyPressed(pressed.key); }
  void operator()(const Released& released) const { events.KeyReleased(released.key); }
  void operator()(HostCommand command) const { events.Command(command); }
  // One step at a time, as the machine keys go.
  void operator()(const MachineChosen& chosen) const {
    for (pc::MachineModel model = pc::TheMachine().model; model != chosen.model;) {
      const bool faster = chosen.model > model;
      const std::optional<pc::MachineModel> next =
          faster ? pc::FasterMachineModel(model) : pc::SlowerMachineModel(model);
      if (!next) return;
      events.Command(faster ? HostCommand::kFasterMachine : HostCommand::kSlowerMachine);
      model = *next;
    }
  }
};

void PageInput::Deliver(BackendEvents& events) {
  while (!events_.empty()) {
    const Event event = events_.front();
    events_.pop_front();
    std::visit(Reporter{events}, event);
  }
}

}  // namespace host
