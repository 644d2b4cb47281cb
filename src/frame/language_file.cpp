/*
 * Loads the numbered messages into a table that owns a heap copy of each text. LoadLanguageFile
 * reads the file whole, lets ParseLanguageText walk its fields, and releases the buffer whether or
 * not parsing succeeded.
 */
#include "frame/language_file.h"

#include <array>
#include <cstdint>

#include "frame/heap_text.h"
#include "frame/load_result.h"
#include "frame/startup_file.h"
#include "frame/whole_file.h"
#include "platform/runtime/heap.h"

namespace frame {

namespace {
std::array<char*, kMessageCount + 1> g_messages{};  // slot 0 unused

// The far heap hands out blocks of any size the memory holds.
constexpr std::size_t kLanguageFileLimit = SIZE_MAX;

void StoreMessage(MessageRef n, char* text) {
  runtime::FarFree(g_messages[n]);
  g_messages[n] = text;
}
}  // namespace

const char* Message(MessageRef n) {
  // The range is tested before the slot is indexed; callers get an empty string, not null.
  if (n < 1 || n > kMessageCount || !g_messages[n]) return "";
  return g_messages[n];
}

int16_t ParseLanguageText(std::string_view file_name, TokenCursor& cursor) {
  if (!ReadHeader(file_name, kLanguageFileVersion, cursor)) return kNotValid;
  if (FieldNumber(cursor) != kMessageCount) return kNotValid;
  NextField(cursor);
  for (MessageRef n = 1; n <= kMessageCount; ++n) {
    // Messages must appear in order without gaps, each number followed by its text.
    if (FieldNumber(cursor) != n) return kNotValid;
    NextField(cursor);
    if (!cursor.field) return kNotValid;
    // The text is copied because the field belongs to file data that is released after parsing.
    char* text = CopyToHeap(*cursor.field);
    if (!text) return kNoMemory;
    StoreMessage(n, text);
    NextField(cursor);
  }
  return kLoaded;
}

int16_t LoadLanguageFile() {
  const char* name = StartupTable[SelectedLanguage].language_file;
  WholeFile file;
  int16_t result = ReadWholeFile(name, kLanguageFileLimit, file);
  if (result != kLoaded) return result;
  TokenCursor cursor = StartTokens(file.data, file.length);
  result = ParseLanguageText(name, cursor);
  ReleaseWholeFile(file);
  return result;
}

}  // namespace frame
