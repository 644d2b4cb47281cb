#pragma once
// printf-style formatting, shared by the formatted writers (the console's and
// the text-window kit's). The text is what vsnprintf gives. Conversions of
// integers, characters and strings (%d %i %u %o %x %X %c %s %%, with flags,
// widths, precisions and length modifiers) are done here without the C
// library; any other format goes to vsnprintf. The text lives in a buffer of
// the object itself and only a long one goes to the heap.
#include <cstdarg>
#include <string>
#include <string_view>

namespace runtime {

class FormattedText {
 public:
  FormattedText(const char* format, va_list arguments) __attribute__((format(printf, 2, 0)));
  FormattedText(const FormattedText&) = delete;
  FormattedText& operator=(const FormattedText&) = delete;

  std::string_view View() const { return long_.empty() ? std::string_view(short_, short_length_) : long_; }

 private:
  static constexpr size_t kShortCapacity = 256;
  char short_[kShortCapacity];
  size_t short_length_ = 0;
  std::string long_;
};

}  // namespace runtime
