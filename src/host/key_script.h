#pragma once
// The key script of the headless host: tokens separated by blanks.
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

struct ScriptToken {
  enum class Kind { kKey, kSnap, kSnapNow, kPoll, kDelay, kPage };
  Kind kind = Kind::kKey;
  pc::KeyStroke key;    // kKey
  uint64_t amount = 0;  // kPoll: polls; kDelay: milliseconds; kPage: pages shown
};

// False with `error` naming the token that is not understood.
bool ParseKeyScript(std::string_view script, std::vector<ScriptToken>& tokens, std::string& error);

}  // namespace host
