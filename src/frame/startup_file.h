#pragma once
// The start-up file QEXSTART.TXT: the languages the program offers, each with
// the key that selects it, its language file and a one-line description.
#include <cstdint>

#include "frame/token_reader.h"

namespace frame {

inline constexpr const char* kStartupFileName = "QEXSTART.TXT";
inline constexpr const char* kStartupFileVersion = "v0.1";
inline constexpr std::size_t kMaxLanguageFileName = 12;
inline constexpr std::size_t kMaxDescription = 80;
// The table was one block of at most 65,535 bytes of 10-byte entries.
inline constexpr int16_t kMaxLanguageCount = 6553;
// The file is read into one block, so it is shorter than 64 KiB.
inline constexpr std::size_t kStartupFileLimit = 65536;

struct StartupEntry {
  int16_t key;           // the key character as a signed byte, widened: one a PC keyboard types
  char* language_file;   // 1 to 12 characters
  char* description;     // 1 to 80 characters
};

extern StartupEntry* StartupTable;
extern int16_t LanguageCount;
extern int16_t SelectedLanguage;

// kLoaded, kNotValid, kNotReadable or kNoMemory; on failure nothing of the
// table is kept.
int16_t LoadStartupFile();
// Fills StartupTable from the text at the cursor: kLoaded, kNotValid or kNoMemory.
int16_t ParseStartupText(TokenCursor& cursor);
// Releases the texts of every entry and the table.
void FreeStartupTable();

}  // namespace frame
