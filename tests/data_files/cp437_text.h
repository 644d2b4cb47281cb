// Checks that bytes are plain code page 437 text with CR LF line ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data_files {

// What keeps the bytes from being such text: control characters other than a
// CR LF pair, DEL, the non-breaking space 0xFF, a lone CR or LF, a UTF-8
// multi-byte sequence (a sign that the text was saved in the wrong encoding).
// Each problem names its byte offset. Empty when the text is sound.
std::vector<std::string> TextProblems(std::string_view bytes);

// As TextProblems, and the text must end with CR LF (a complete last line).
std::vector<std::string> FileProblems(std::string_view bytes);

// The lines of a text split at CR LF; a final CR LF ends the last line.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace data_files
