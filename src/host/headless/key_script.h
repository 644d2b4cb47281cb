#pragma once
// The key script of the headless host: tokens separated by blanks (spaces,
// tabs, line ends, vertical tabs and form feeds).
//   a single character         types it (case counts; UTF-8 for CP437 letters)
//   Enter Esc Space Tab Backspace Up Down Left Right Home End PgUp PgDn
//   C-Home C-End F1 ... F12    types that key
//   snap        snapshot when the program next blocks waiting for a key
//   snap-now    snapshot when the program next polls or reads the keyboard
//   poll:N      holds the tokens after it for N more keyboard polls
//   delay:MS    holds them until the program has spent MS more ms in delay
//   page:N      holds them until the program has shown a display page N
//               times since it started (keys and snap-now then act at once)
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/keyboard.h"

namespace host {

// The largest amount of a poll:, delay: or page: hold. A larger one is
// refused: no run could end it.
inline constexpr uint64_t kLongestHold = 4'294'967'295;

struct ScriptToken {
  enum class Kind { kKey, kSnap, kSnapNow, kPoll, kDelay, kPage };
  Kind kind = Kind::kKey;
  pc::KeyStroke key;    // kKey
  uint64_t amount = 0;  // kPoll: polls; kDelay: milliseconds; kPage: pages shown
};

// False with `error` naming the first token that is not understood, with its
// invisible characters escaped, or a hold longer than kLongestHold.
bool ParseKeyScript(std::string_view script, std::vector<ScriptToken>& tokens, std::string& error);

}  // namespace host
