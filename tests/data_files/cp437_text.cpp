/*
 * Scans text byte by byte and collects every problem instead of stopping at the first, so one test
 * failure can describe a whole file. FileProblems adds the check of the final line end to that
 * scan, while SplitLines works separately and accepts an unfinished last line.
 */
#include "cp437_text.h"

namespace data_files {

namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Length of the UTF-8 multi-byte sequence starting at i, or 0 when there is none.
std::size_t Utf8SequenceAt(std::string_view bytes, std::size_t i) {
  const auto lead = static_cast<unsigned char>(bytes[i]);
  std::size_t length = 0;
  // 0xC0, 0xC1 and bytes above 0xF4 cannot start a valid UTF-8 sequence, so they pass as ordinary
  // characters.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (i + length > bytes.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(static_cast<unsigned char>(bytes[i + k]))) {
      return 0;
    }
  }
  return length;
}

std::string At(std::size_t offset, const std::string& what) {
  return "byte " + std::to_string(offset) + ": " + what;
}

}  // namespace

std::vector<std::string> TextProblems(std::string_view bytes) {
  std::vector<std::string> problems;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b == '\r') {
      if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
        problems.push_back(At(i, "CR without LF"));
      } else {
        // Steps over the LF of a sound pair, which would otherwise be reported as a lone LF.
        ++i;
      }
    } else if (b == '\n') {
      problems.push_back(At(i, "LF without CR"));
    } else if (b < 0x20 || b == 0x7F) {
      problems.push_back(At(i, "control character " + std::to_string(b)));
    } else if (b == 0xFF) {
      problems.push_back(At(i, "non-breaking space 0xFF"));
    } else if (const std::size_t length = Utf8SequenceAt(bytes, i); length > 0) {
      problems.push_back(At(i, "UTF-8 sequence"));
      // The loop's own ++i takes the last byte, so each sequence is reported once.
      i += length - 1;
    }
  }
  return problems;
}

std::vector<std::string> FileProblems(std::string_view bytes) {
  std::vector<std::string> problems = TextProblems(bytes);
  // The size test comes first because substr would throw on a shorter text. Empty input therefore
  // counts as a problem.
  if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") {
    problems.push_back("the last line is not ended by CR LF");
  }
  return problems;
}

// The views point into the caller's buffer, which must outlive them. An empty line between two CR
// LF pairs is kept as an empty view.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace data_files
