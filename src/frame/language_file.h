#pragma once
// The language file: the 92 numbered messages that hold all the wording the
// user reads, loaded once into the message table.
#include <cstdint>
#include <string_view>

#include "frame/token_reader.h"

namespace frame {

inline constexpr int kMessageCount = 92;
inline constexpr const char* kLanguageFileVersion = "v0.12";

// A message number, 1 to 92: code holds references, never texts.
using MessageRef = int;

// The text of message n; empty while the slot is not loaded.
const char* Message(MessageRef n);

// Reads the language file of entry SelectedLanguage of the start-up table:
// kLoaded, kNotValid, kNotReadable or kNoMemory.
int16_t LoadLanguageFile();
// Fills the message table from a language file that must call itself
// `file_name`: kLoaded, kNotValid or kNoMemory. Slots filled before a failure
// keep their texts.
int16_t ParseLanguageText(std::string_view file_name, TokenCursor& cursor);

}  // namespace frame
