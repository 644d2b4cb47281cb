#include "applist/list_file.h"

#include "frame/load_result.h"
#include "platform/runtime/heap.h"

namespace applist {

frame::WholeFile ListText;
const char** LineTable = nullptr;
int LineCount = 0;

namespace {
constexpr char kCarriageReturn = 13;

// Counts the lines: each ends at a carriage return, and the byte after it
// belongs to no line. With a table, also records where each line starts and
// cuts it there in place. Text after the last carriage return is no line.
int WalkLines(char* text, std::size_t length, const char** table) {
  int count = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] != kCarriageReturn) continue;
    if (table) {
      table[count] = text + start;
      text[i] = 0;
      if (i + 1 < length) text[i + 1] = 0;
    }
    ++count;
    ++i;
    start = i + 1;
  }
  return count;
}
}  // namespace

int16_t LoadApplicationsList() { return frame::ReadWholeFile(kListFileName, kListFileLimit, ListText); }

int16_t SplitLines() {
  LineCount = WalkLines(ListText.data, ListText.length, nullptr);
  LineTable = static_cast<const char**>(runtime::FarAllocZeroed(sizeof(const char*) * static_cast<std::size_t>(LineCount)));
  if (!LineTable) return frame::kNoMemory;
  WalkLines(ListText.data, ListText.length, LineTable);
  return frame::kLoaded;
}

void ReleaseApplicationsList() {
  frame::ReleaseWholeFile(ListText);
  runtime::FarFree(LineTable);
  LineTable = nullptr;
  LineCount = 0;
}

}  // namespace applist
