#include "host/interactive/held_keys.h"

namespace host {

void HeldKeys::ReleaseDue(int64_t virtual_now, pc::Keyboard& keyboard) {
  while (!keys_.empty() && keys_.front().moment <= virtual_now) {
    keyboard.Push(keys_.front().key);
    keys_.pop_front();
  }
}

void HeldKeys::ReleaseAll(pc::Keyboard& keyboard) {
  for (const HeldKey& held : keys_) keyboard.Push(held.key);
  keys_.clear();
}

std::optional<int64_t> HeldKeys::NextMoment() const {
  if (keys_.empty()) return std::nullopt;
  return keys_.front().moment;
}

}  // namespace host
