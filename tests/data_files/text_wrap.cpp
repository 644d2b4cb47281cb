/*
 * Predicts how many lines a text takes under two wrapping rules: one gives up at a word that is
 * too wide, the other cuts it across rows.
 */
#include "text_wrap.h"

#include "cp437_text.h"

namespace data_files {

std::optional<int> BlockLineCount(std::string_view text, int width) {
  const auto reach = static_cast<std::size_t>(width);
  int lines = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::string_view rest = text.substr(start);
    bool lineEnded = false;
    // Looks one position past the width, because a full line may be followed directly by its CR, a
    // blank or the end of the text.
    for (std::size_t k = 0; k <= reach && !lineEnded; ++k) {
      if (k == rest.size()) {
        return lines + 1;
      }
      if (rest[k] == '\r') {
        ++lines;
        start += k + 2;
        lineEnded = true;
      }
    }
    if (lineEnded) {
      continue;
    }
    // "aaaa bbbb cccc" at width 9 breaks at blank 9, giving two lines; at width 8 it breaks at
    // blank 4, giving three.
    const std::size_t blank = rest.substr(0, reach + 1).rfind(' ');
    if (blank == std::string_view::npos || blank == 0) {
      return std::nullopt;
    }
    ++lines;
    start += blank + 1;
  }
  return lines;
}

int WordWrapRows(std::string_view text, int width) {
  const auto columns = static_cast<std::size_t>(width);
  int rows = 0;
  for (std::string_view paragraph : SplitLines(text)) {
    ++rows;
    std::size_t used = 0;
    std::size_t start = 0;
    while (start <= paragraph.size()) {
      std::size_t end = paragraph.find(' ', start);
      if (end == std::string_view::npos) {
        end = paragraph.size();
      }
      const std::size_t word = end - start;
      if (used > 0 && used + 1 + word > columns) {
        ++rows;
        used = 0;
      }
      used += (used > 0 ? 1 : 0) + word;
      // Ten letters at width 4 leave 6, then 2, adding two rows. The width must be above zero for
      // this to end.
      while (used > columns) {
        ++rows;
        used -= columns;
      }
      start = end + 1;
    }
  }
  return rows;
}

}  // namespace data_files
