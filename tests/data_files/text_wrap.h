// How many lines or rows a message takes where it is written with line handling.
#pragma once

#include <optional>
#include <string_view>

namespace data_files {

// Lines of the word-wrapped graphics text block with at most `width`
// characters a line: a CR LF ends a line; otherwise a line ends before the
// last blank within reach, which is dropped. None when a word does not fit in
// a line, because the block stops there and the rest of the text is not shown.
std::optional<int> BlockLineCount(std::string_view text, int width);

// Rows filled by a teletype write with word wrap into a window `width`
// columns wide: CR LF starts a new row, a word that does not fit moves to the
// next row, a word wider than a row is cut into rows.
int WordWrapRows(std::string_view text, int width);

}  // namespace data_files
