#pragma once
// The conversions of printf that the program's formatted writers use:
// integers, characters and strings, formatted without the C library.
#include <cstdarg>
#include <cstddef>
#include <string>

namespace runtime {

// Text into a fixed buffer, continuing on the heap once the buffer is full.
class TextSink {
 public:
  TextSink(char* buffer, size_t capacity, std::string& overflow)
      : buffer_(buffer), capacity_(capacity), overflow_(overflow) {}

  void Append(const char* text, size_t length);
  void Fill(size_t count, char c);
  // The length of the text while it is all in the buffer; 0 once it overflowed.
  size_t BufferedLength() const { return spilled_ ? 0 : length_; }

 private:
  bool Room(size_t length);

  char* buffer_;
  size_t capacity_;
  size_t length_ = 0;
  bool spilled_ = false;
  std::string& overflow_;
};

// Appends the text of `format` when each of its conversions is one of
//   %[flags][width][.precision][length](d|i|u|o|x|X)   flags "-+ #0", length hh h l ll j z t
//   %[-][width]c   %[-][width][.precision]s   %%
// (width and precision given or '*'), exactly as vsnprintf writes it.
// False for any other conversion, a null string, or a width or precision
// above 4096; the sink then holds part of the text.
bool FormatSubset(const char* format, va_list arguments, TextSink& sink);

}  // namespace runtime
