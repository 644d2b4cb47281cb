/*
 * Formats printf-style text by walking the format once and writing each piece straight into a
 * TextSink. FormatSubset hands a copy of the argument list to FormatEach, which parses one
 * directive at a time into a Conversion, fetches its argument and passes it to PutInteger or
 * PutJustified. Arguments are consumed strictly in format order, so a '*' width is fetched before
 * a '*' precision, and both before the value. A failure shows only in the return value; text
 * already written stays in the sink.
 */
#include "platform/runtime/printf_subset.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace runtime {

// Decides where the next piece goes: true for the buffer, false for the overflow string. The first
// piece that does not fit copies the buffered text to the overflow, which then holds the whole
// text from its start. The switch is one-way, so a later short piece cannot land in the buffer out
// of order.
bool TextSink::Room(size_t length) {
  if (spilled_) return false;
  // Written as a subtraction because length_ never exceeds capacity_, whereas length_ + length
  // could wrap. With capacity 8 and length_ 5, a piece of 3 fits and a piece of 4 spills.
  if (length <= capacity_ - length_) return true;
  overflow_.assign(buffer_, length_);
  spilled_ = true;
  return false;
}

void TextSink::Append(const char* text, size_t length) {
  // Keeps a null `text` of length 0 away from memcpy, which requires valid pointers even when it
  // copies nothing.
  if (length == 0) return;
  if (Room(length)) {
    std::memcpy(buffer_ + length_, text, length);
    length_ += length;
  } else {
    overflow_.append(text, length);
  }
}

void TextSink::Fill(size_t count, char c) {
  if (count == 0) return;
  if (Room(count)) {
    std::memset(buffer_ + length_, c, count);
    length_ += count;
  } else {
    overflow_.append(count, c);
  }
}

namespace {

// Bounds each width and precision, which also keeps the int arithmetic on them from overflowing.
constexpr int kLargestField = 4096;

enum class Length { kNone, kChar, kShort, kLong, kLongLong, kIntMax, kSize, kPtrDiff };

struct Conversion {
  bool left = false, plus = false, space = false, alternate = false, zero = false;
  int width = 0;
  // Kept apart from 0, because "%.0d" prints nothing for the value 0 while "%d" prints 0.
  int precision = -1;  // none
  Length length = Length::kNone;
  char conversion = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal field of the format, up to kLargestField; -1 above it.
int ReadNumber(const char*& p) {
  // Without digits the result is 0, so an absent width reads as 0 and "%.d" as precision 0.
  int n = 0;
  for (; IsDigit(*p); ++p) {
    n = n * 10 + (*p - '0');
    // Tested after each digit, so n never passes 40969 and cannot overflow however long the run of
    // digits is.
    if (n > kLargestField) return -1;
  }
  return n;
}

// Steps over the length letters and leaves `p` on the conversion letter. A letter it does not
// know, such as L, is not consumed, so FormatEach takes it as the conversion and refuses it.
Length ReadLength(const char*& p) {
  switch (*p) {
    case 'h':
      ++p;
      if (*p != 'h') return Length::kShort;
      ++p;
      return Length::kChar;
    case 'l':
      ++p;
      if (*p != 'l') return Length::kLong;
      ++p;
      return Length::kLongLong;
    case 'j': ++p; return Length::kIntMax;
    case 'z': ++p; return Length::kSize;
    case 't': ++p; return Length::kPtrDiff;
    default: return Length::kNone;
  }
}

// The digits of `value` in base 8, 10 or 16, none for 0, at the end of
// `buffer`; each base divides by a constant.
template <unsigned Base>
size_t PutDigits(uint64_t value, const char* symbols, char (&buffer)[24]) {
  // Filled from the back, because division yields the lowest digit first. A 64-bit value needs at
  // most 22 octal digits, so 24 characters suffice. For 255 in base 16, f goes to positions 23 and
  // 22, and 22 is returned.
  size_t first = sizeof buffer;
  for (; value; value /= Base) buffer[--first] = symbols[value % Base];
  return first;
}

// The view points into the caller's `buffer` and is valid only as long as that array. A value of 0
// gives an empty view; PutInteger supplies its zero through the precision.
std::string_view Digits(uint64_t value, char conversion, char (&buffer)[24]) {
  static constexpr const char* kLower = "0123456789abcdef";
  size_t first;
  switch (conversion) {
    case 'o': first = PutDigits<8>(value, kLower, buffer); break;
    case 'x': first = PutDigits<16>(value, kLower, buffer); break;
    case 'X': first = PutDigits<16>(value, "0123456789ABCDEF", buffer); break;
    default: first = PutDigits<10>(value, kLower, buffer); break;
  }
  return std::string_view(buffer + first, sizeof buffer - first);
}

void Pad(TextSink& sink, size_t length, int width, char c) {
  // The comparison comes first because the unsigned subtraction would wrap for a text longer than
  // the field.
  if (static_cast<size_t>(width) > length) sink.Fill(static_cast<size_t>(width) - length, c);
}

// A text longer than the width is written whole; the width never cuts it.
void PutJustified(TextSink& sink, const Conversion& directive, std::string_view text) {
  if (!directive.left) Pad(sink, text.size(), directive.width, ' ');
  sink.Append(text.data(), text.size());
  if (directive.left) Pad(sink, text.size(), directive.width, ' ');
}

// An integer conversion of a value's magnitude and sign.
void PutInteger(TextSink& sink, const Conversion& directive, uint64_t magnitude, bool negative) {
  // The order of output is spaces, prefix, zeros, digits, then spaces again when left-justified.
  // For 42, "%+6.3d" has the prefix +, one zero and two digits, a length of 4, so two spaces come
  // before +042.
  char buffer[24];
  const std::string_view digits = Digits(magnitude, directive.conversion, buffer);
  // A missing precision counts as 1, which is what prints the single 0 of a zero value.
  const size_t precision = directive.precision < 0 ? 1 : static_cast<size_t>(directive.precision);
  size_t zeros = precision > digits.size() ? precision - digits.size() : 0;
  // '#' makes an octal number start with 0.
  if (directive.conversion == 'o' && directive.alternate && zeros == 0) zeros = 1;

  char prefix[2];
  size_t prefix_length = 0;
  // Only d and i take a sign, with '+' winning over ' '. Under '#', a hexadecimal zero gets no 0x.
  if (directive.conversion == 'd' || directive.conversion == 'i') {
    if (negative) prefix[prefix_length++] = '-';
    else if (directive.plus) prefix[prefix_length++] = '+';
    else if (directive.space) prefix[prefix_length++] = ' ';
  } else if ((directive.conversion == 'x' || directive.conversion == 'X') && directive.alternate && magnitude != 0) {
    prefix[prefix_length++] = '0';
    prefix[prefix_length++] = directive.conversion;
  }

  const size_t length = prefix_length + zeros + digits.size();
  // The '0' flag turns the unused width into zeros after the prefix: "%06d" of -42 adds three and
  // gives -00042. Left justification or an explicit precision cancels the flag, and spaces fill
  // the width instead.
  if (directive.zero && !directive.left && directive.precision < 0 && static_cast<size_t>(directive.width) > length) {
    zeros += static_cast<size_t>(directive.width) - length;
  } else if (!directive.left) {
    Pad(sink, length, directive.width, ' ');
  }
  sink.Append(prefix, prefix_length);
  sink.Fill(zeros, '0');
  sink.Append(digits.data(), digits.size());
  if (directive.left) Pad(sink, length, directive.width, ' ');
}

// Reads the argument with the type it was passed as, since a wrong type would also misplace those
// after it. char and short arrive promoted to int, so they are read as int and then narrowed:
// "%hhd" of 300 gives 44. The list comes by pointer so that the advance carries over to the next
// directive.
int64_t SignedArgument(Length length, va_list* arguments) {
  switch (length) {
    case Length::kChar: return static_cast<signed char>(va_arg(*arguments, int));
    case Length::kShort: return static_cast<short>(va_arg(*arguments, int));
    case Length::kLong: return va_arg(*arguments, long);
    case Length::kLongLong: return va_arg(*arguments, long long);
    case Length::kIntMax: return va_arg(*arguments, intmax_t);
    case Length::kSize: return va_arg(*arguments, ptrdiff_t);  // the signed type of size_t's size
    case Length::kPtrDiff: return va_arg(*arguments, ptrdiff_t);
    case Length::kNone: break;
  }
  return va_arg(*arguments, int);
}

// Narrowing removes the sign extension of a promoted argument: "%hhx" of -1 gives ff.
uint64_t UnsignedArgument(Length length, va_list* arguments) {
  switch (length) {
    case Length::kChar: return static_cast<unsigned char>(va_arg(*arguments, unsigned));
    case Length::kShort: return static_cast<unsigned short>(va_arg(*arguments, unsigned));
    case Length::kLong: return va_arg(*arguments, unsigned long);
    case Length::kLongLong: return va_arg(*arguments, unsigned long long);
    case Length::kIntMax: return va_arg(*arguments, uintmax_t);
    case Length::kSize: return va_arg(*arguments, size_t);
    case Length::kPtrDiff: return static_cast<uint64_t>(va_arg(*arguments, ptrdiff_t));
    case Length::kNone: break;
  }
  return va_arg(*arguments, unsigned);
}

// Each pass handles one literal run, one "%%" or one directive, and leaves `p` just after it.
bool FormatEach(const char* format, va_list* arguments, TextSink& sink) {
  for (const char* p = format; *p;) {
    if (*p != '%') {
      const char* literal = p;
      while (*p && *p != '%') ++p;
      sink.Append(literal, static_cast<size_t>(p - literal));
      continue;
    }
    ++p;
    // Only a '%' directly after the first is literal; with flags or a width between them it
    // reaches the switch and is refused.
    if (*p == '%') {
      sink.Append(p++, 1);
      continue;
    }
    Conversion directive;
    // Flags may come in any order and repeat. A leading 0 is taken here, so "%08d" has the zero
    // flag and width 8.
    for (;; ++p) {
      if (*p == '-') directive.left = true;
      else if (*p == '+') directive.plus = true;
      else if (*p == ' ') directive.space = true;
      else if (*p == '#') directive.alternate = true;
      else if (*p == '0') directive.zero = true;
      else break;
    }
    if (*p == '*') {
      ++p;
      const int width = va_arg(*arguments, int);
      // Checked before the negation below, so that -width cannot overflow for the lowest int. An
      // accepted width of -8 means left-justified in 8.
      if (width < -kLargestField || width > kLargestField) return false;
      if (width < 0) directive.left = true;
      directive.width = width < 0 ? -width : width;
    } else {
      directive.width = ReadNumber(p);
      // A '$' marks a numbered argument such as "%1$d", which reading the list in order cannot
      // serve.
      if (directive.width < 0 || *p == '$') return false;
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        ++p;
        const int precision = va_arg(*arguments, int);
        if (precision > kLargestField) return false;
        // A negative '*' precision counts as not given, while one that is too large is refused.
        directive.precision = precision < 0 ? -1 : precision;
      } else {
        directive.precision = ReadNumber(p);
        // Here -1 means too large and must not pass on as "no precision".
        if (directive.precision < 0) return false;
      }
    }
    directive.length = ReadLength(p);
    directive.conversion = *p;
    // The format ended inside a directive; stepping on would read past its terminator.
    if (!directive.conversion) return false;
    ++p;
    switch (directive.conversion) {
      case 'd':
      case 'i': {
        const int64_t value = SignedArgument(directive.length, arguments);
        // Negated as unsigned, because the magnitude of the lowest int64_t, 2^63, does not fit the
        // signed type.
        const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        PutInteger(sink, directive, magnitude, value < 0);
        break;
      }
      case 'u':
      case 'o':
      case 'x':
      case 'X': PutInteger(sink, directive, UnsignedArgument(directive.length, arguments), false); break;
      case 'c': {
        // Of the flags, c and s accept just '-', since C leaves '0' and '#' undefined for them. A
        // length is refused because "%lc" and "%ls" take wide characters.
        if (directive.plus || directive.space || directive.alternate || directive.zero || directive.length != Length::kNone) return false;
        const char c = static_cast<char>(va_arg(*arguments, int));
        PutJustified(sink, directive, std::string_view(&c, 1));
        break;
      }
      case 's': {
        if (directive.plus || directive.space || directive.alternate || directive.zero || directive.length != Length::kNone) return false;
        const char* text = va_arg(*arguments, const char*);
        if (!text) return false;
        // With a precision the text need not be null-terminated, so no byte beyond the precision
        // is examined.
        const size_t length = directive.precision < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(directive.precision));
        PutJustified(sink, directive, std::string_view(text, length));
        break;
      }
      default: return false;
    }
  }
  return true;
}

}  // namespace

// Works on a copy, so the caller's list stays where it was and can serve another formatter after a
// false return. The copy is also a true va_list whose address can be passed on: where va_list is
// an array type, the parameter itself is only a pointer.
bool FormatSubset(const char* format, va_list arguments, TextSink& sink) {
  va_list list;
  va_copy(list, arguments);
  const bool done = FormatEach(format, &list, sink);
  va_end(list);
  return done;
}

}  // namespace runtime
