/*
 * Tries FormatSubset first and falls back to vsnprintf when it returns false, leaving the text in
 * short_ or long_.
 */
#include "platform/runtime/format.h"

#include <cstdio>

#include "platform/runtime/printf_subset.h"

namespace runtime {

FormattedText::FormattedText(const char* format, va_list arguments) {
  TextSink sink(short_, kShortCapacity, long_);
  if (FormatSubset(format, arguments, sink)) {
    short_length_ = sink.BufferedLength();
    return;
  }
  // View prefers a nonempty long_, so anything the failed attempt left there must go.
  long_.clear();
  // The first vsnprintf uses up `arguments`; a text of 256 characters or more needs this copy for
  // its second pass.
  va_list again;
  va_copy(again, arguments);
  const int length = std::vsnprintf(short_, kShortCapacity, format, arguments);
  if (length >= 0 && static_cast<size_t>(length) < kShortCapacity) {
    short_length_ = static_cast<size_t>(length);
  } else if (length > 0) {
    long_.resize(static_cast<size_t>(length));
    std::vsnprintf(long_.data(), long_.size() + 1, format, again);
  }
  va_end(again);
}

}  // namespace runtime
