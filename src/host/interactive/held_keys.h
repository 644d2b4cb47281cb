#pragma once
// Keys typed in the window on their way to the PC keyboard: each is held
// until the virtual clock reaches the moment it was typed, so the program
// sees it when it would have on the machine modelled.
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/pc/keyboard.h"

namespace host {

class HeldKeys {
 public:
  void Add(int64_t virtual_moment, pc::KeyStroke key) { keys_.push_back({virtual_moment, key}); }
  // Hands over, in the order typed, every key whose moment has come.
  void ReleaseDue(int64_t virtual_now, pc::Keyboard& keyboard);
  void ReleaseAll(pc::Keyboard& keyboard);
  // The moment the next key is due; none when no key is held.
  std::optional<int64_t> NextMoment() const;

 private:
  struct HeldKey {
    int64_t moment;
    pc::KeyStroke key;
  };
  std::deque<HeldKey> keys_;
};

}  // namespace host
