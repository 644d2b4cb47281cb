/*
 * Turns the start-up file into StartupTable, a heap array that owns two copied texts per entry.
 * LoadStartupFile reads the file into a buffer, ParseStartupText checks header and count and fills
 * the entries in order, and a parsing failure drops the whole table through FreeStartupTable.
 * StartupTable and LanguageCount belong together: the count says how many entries are freed.
 */
#include "frame/startup_file.h"

#include <memory>

#include "frame/heap_text.h"
#include "frame/language_selection.h"
#include "frame/load_result.h"
#include "frame/whole_file.h"
#include "platform/runtime/heap.h"

namespace frame {

StartupEntry* StartupTable = nullptr;
int16_t LanguageCount = 0;
int16_t SelectedLanguage = 0;

namespace {
// Whether a PC keyboard gives `key` as the code of a plain key: a printable
// ASCII character, Backspace, Tab, Enter or Escape.
bool TypableKey(char key) {
  constexpr char kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27;
  return (key >= ' ' && key <= '~') || key == kBackspace || key == kTab || key == kEnter || key == kEscape;
}

// A present field of 1 to `limit` characters, copied; kNotValid or kNoMemory otherwise.
int16_t CopyLimitedField(const TokenCursor& cursor, std::size_t limit, char*& copy) {
  // Runs from the token reader are never empty, so only the upper limit needs a test.
  if (!cursor.field || cursor.field->size() > limit) return kNotValid;
  copy = CopyToHeap(*cursor.field);
  return copy ? kLoaded : kNoMemory;
}

int16_t ParseEntry(TokenCursor& cursor, StartupEntry& entry) {
  if (!cursor.field || cursor.field->size() != 1 || !TypableKey(cursor.field->front())) return kNotValid;
  entry.key = static_cast<int8_t>(cursor.field->front());
  NextField(cursor);
  if (int16_t result = CopyLimitedField(cursor, kMaxLanguageFileName, entry.language_file); result != kLoaded) {
    return result;
  }
  NextField(cursor);
  if (int16_t result = CopyLimitedField(cursor, kMaxDescription, entry.description); result != kLoaded) {
    return result;
  }
  // Leaves the cursor on the next entry's key, where the next ParseEntry call expects it.
  NextField(cursor);
  return kLoaded;
}
}  // namespace

int16_t ParseStartupText(TokenCursor& cursor) {
  if (!ReadHeader(kStartupFileName, kStartupFileVersion, cursor)) return kNotValid;
  LanguageCount = FieldNumber(cursor);
  if (LanguageCount < 1) return kNotValid;
  // Tested before the listing limit, so a count of 7000 gives kNoMemory; 40000 wraps to -25536 in
  // FieldNumber and has already given kNotValid.
  if (LanguageCount > kMaxLanguageCount) return kNoMemory;
  if (LanguageCount > kMaxListedLanguages) return kNotValid;
  void* block = runtime::FarAllocZeroed(sizeof(StartupEntry) * static_cast<std::size_t>(LanguageCount));
  if (!block) return kNoMemory;
  StartupTable = static_cast<StartupEntry*>(block);
  // Sets the text pointers to null, so entries not reached by a failed parse hold no stray address
  // when FreeStartupTable walks the full count.
  std::uninitialized_value_construct_n(StartupTable, LanguageCount);
  NextField(cursor);
  for (int16_t k = 0; k < LanguageCount; ++k) {
    if (int16_t result = ParseEntry(cursor, StartupTable[k]); result != kLoaded) return result;
  }
  return kLoaded;
}

void FreeStartupTable() {
  if (StartupTable) {
    for (int16_t k = 0; k < LanguageCount; ++k) {
      runtime::FarFree(StartupTable[k].language_file);
      runtime::FarFree(StartupTable[k].description);
    }
    runtime::FarFree(StartupTable);
  }
  StartupTable = nullptr;
  LanguageCount = 0;
}

int16_t LoadStartupFile() {
  WholeFile file;
  int16_t result = ReadWholeFile(kStartupFileName, kStartupFileLimit, file);
  if (result != kLoaded) return result;
  TokenCursor cursor = StartTokens(file.data, file.length);
  result = ParseStartupText(cursor);
  // The table holds its own copies, so the buffer under the cursor can go now, whether parsing
  // worked or not.
  ReleaseWholeFile(file);
  if (result != kLoaded) FreeStartupTable();
  return result;
}

}  // namespace frame
