#pragma once
// printf-style formatting of one binary64 value, computed under policy P.
//
// `format` holds literal text and exactly one conversion
//   %[flags][width][.precision][l]f   (or F)
// with flags among "-+ 0#", width and precision decimal numbers (precision 6
// when left out); "%%" in the literal text is a percent sign. The text is
// exactly what glibc's printf gives for the same format and value, in both
// policies: "$%.2f" of 2000.0 is "$2000.00", "%14.3f" of -0.96 is
// "        -0.960", "%.0f" of 2.5 is "2" (ties go to even), inf and NaN print
// as "inf" and "nan" ("INF", "NAN" for F). The arithmetic of the common
// cases (up to four decimals, values below 2^63 after scaling) runs through
// P; the rest is exact integer arithmetic.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/fpu/policy.h"

namespace fpu {

// A format taken apart once: its conversion and the literal text around it.
// A constant format can be parsed at compile time,
//   constexpr ValueFormat kCents = ParseValueFormat("$%.2f");
// so that formatting with it does no parsing at all.
struct ValueFormat {
  // Literal text before and after the conversion, as written ("%%" still
  // doubled). Without a conversion the whole format is `before`.
  std::string_view before, after;
  bool converts = false;
  bool left = false, plus = false, space = false, alternate = false, zero = false, upper = false;
  int width = 0, precision = 6;
};

namespace detail {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The conversion starting after a '%' at format[start] into `f`; the index
// past it, or 0 when there is no valid conversion there.
constexpr size_t ParseConversion(std::string_view format, size_t start, ValueFormat& f) {
  size_t i = start;
  for (; i < format.size(); ++i) {
    const char ch = format[i];
    if (ch == '-') f.left = true;
    else if (ch == '+') f.plus = true;
    else if (ch == ' ') f.space = true;
    else if (ch == '#') f.alternate = true;
    else if (ch == '0') f.zero = true;
    else break;
  }
  const auto number = [&](int& out) {
    out = 0;
    for (; i < format.size() && IsDigit(format[i]); ++i)
      if (out < 100000) out = out * 10 + (format[i] - '0');
  };
  number(f.width);
  if (i < format.size() && format[i] == '.') {
    ++i;
    number(f.precision);
  }
  if (i < format.size() && (format[i] == 'l' || format[i] == 'L')) ++i;
  if (i >= format.size() || (format[i] != 'f' && format[i] != 'F')) return 0;
  f.upper = format[i] == 'F';
  return i + 1;
}

}  // namespace detail

// The first valid conversion is the one; a '%' that starts none stands for
// itself, and so does every '%' after the conversion except "%%".
constexpr ValueFormat ParseValueFormat(std::string_view format) {
  for (size_t i = 0; i + 1 < format.size(); ++i) {
    if (format[i] != '%') continue;
    if (format[i + 1] == '%') {
      ++i;
      continue;
    }
    ValueFormat f;
    if (const size_t end = detail::ParseConversion(format, i + 1, f)) {
      f.before = format.substr(0, i);
      f.after = format.substr(end);
      f.converts = true;
      return f;
    }
  }
  ValueFormat literal;
  literal.before = format;
  return literal;
}

// The text of `value` in `format` into `text`, replacing its contents and
// reusing its storage, so a caller that formats into the same string every
// step allocates nothing.
template <class P>
void FormatValue(const ValueFormat& format, Float64 value, std::string& text);

template <class P>
void FormatValue(std::string_view format, Float64 value, std::string& text) {
  FormatValue<P>(ParseValueFormat(format), value, text);
}

template <class P>
std::string FormatValue(std::string_view format, Float64 value) {
  std::string text;
  FormatValue<P>(ParseValueFormat(format), value, text);
  return text;
}

}  // namespace fpu
