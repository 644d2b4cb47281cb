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
#include <string>
#include <string_view>

#include "platform/fpu/policy.h"

namespace fpu {

// The text into `text`, replacing its contents and reusing its storage, so
// a caller that formats into the same string every step allocates nothing.
template <class P>
void FormatValue(std::string_view format, Float64 value, std::string& text);

template <class P>
std::string FormatValue(std::string_view format, Float64 value) {
  std::string text;
  FormatValue<P>(format, value, text);
  return text;
}

}  // namespace fpu
