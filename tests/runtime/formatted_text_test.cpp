// FormattedText gives exactly what vsnprintf gives: every combination of
// flags, widths, precisions and length modifiers of the integer conversions
// on the edge values of each type, characters and strings, texts longer than
// its own buffer, and formats it leaves to the C library.
#include <gtest/gtest.h>

#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/format.h"

namespace {

std::string Formatted(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  // The text is read after va_end, so FormattedText has to be done with the arguments when its
  // constructor returns.
  const runtime::FormattedText text(format, arguments);
  va_end(arguments);
  // Building the string from the view's length keeps zero bytes inside the text.
  return std::string(text.View());
}

std::string Library(const char* format, ...) {
  va_list arguments, again;
  va_start(arguments, format);
  // A va_list is used up by one pass, and the text takes two: one to measure it and one to write
  // it.
  va_copy(again, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, arguments);
  std::string text(static_cast<size_t>(length), '\0');
  // The extra byte is for the terminating zero, which lands on the string's own terminator.
  std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  va_end(arguments);
  return text;
}

template <class... A>
void ExpectLikeLibrary(const std::string& format, A... arguments) {
  // Arguments go through C varargs, so strings must be passed as c_str() and not as std::string.
  EXPECT_EQ(Formatted(format.c_str(), arguments...), Library(format.c_str(), arguments...)) << "format \"" << format << "\"";
}

// The values passed with each length modifier, as that modifier reads them.
template <class Signed, class Unsigned>
void ExpectValues(const std::string& format, char conversion, const std::vector<long long>& values) {
  for (const long long value : values) {
    // The argument type has to match the conversion: -1 goes to %d as a signed value, but to %u
    // and %x as the largest unsigned one.
    if (conversion == 'd' || conversion == 'i') ExpectLikeLibrary(format, static_cast<Signed>(value));
    else ExpectLikeLibrary(format, static_cast<Unsigned>(value));
  }
}

void ExpectEveryLength(const std::string& head, char conversion) {
  // With hh and h these values go in as int and are cut down by the conversion, so 200 under %hhd
  // prints as -56 and 256 prints as 0.
  const std::vector<long long> small = {0, 1, -1, 7, -42, 127, -128, 200, 255, 256, 4095, 32767, -32768, 65535, 123456789};
  const std::vector<long long> wide = {0, 1, -1, INT_MAX, INT_MIN, UINT_MAX, LLONG_MAX, LLONG_MIN, 1234567890123456789LL};
  const std::string c(1, conversion);
  ExpectValues<int, unsigned>(head + "hh" + c, conversion, small);
  ExpectValues<int, unsigned>(head + "h" + c, conversion, small);
  ExpectValues<int, unsigned>(head + c, conversion, small);
  ExpectValues<int, unsigned>(head + c, conversion, {INT_MAX, INT_MIN});
  // From here on the modifiers take wider types, so the values include the limits of long long.
  ExpectValues<long, unsigned long>(head + "l" + c, conversion, wide);
  ExpectValues<long long, unsigned long long>(head + "ll" + c, conversion, wide);
  ExpectValues<intmax_t, uintmax_t>(head + "j" + c, conversion, wide);
  ExpectValues<ptrdiff_t, size_t>(head + "z" + c, conversion, wide);
  ExpectValues<ptrdiff_t, ptrdiff_t>(head + "t" + c, conversion, wide);
}

TEST(FormattedText, IntegerConversionsLikeTheLibrary) {
  const char flags[] = "-+ #0";
  // Each bit of set switches one flag on, so set 5 gives "- " and all 32 combinations occur.
  for (int set = 0; set < 32; ++set) {
    std::string flag_text;
    for (int f = 0; f < 5; ++f)
      if (set & (1 << f)) flag_text += flags[f];
    // A lone "." means precision 0. The loops make 32 * 4 * 5 * 6 = 3840 heads, each tried with 92
    // values across the length modifiers.
    for (const char* width : {"", "1", "7", "25"})
      for (const char* precision : {"", ".", ".0", ".3", ".22"})
        for (const char conversion : {'d', 'i', 'u', 'o', 'x', 'X'})
          ExpectEveryLength("[%" + flag_text + width + precision, conversion);
  }
}

TEST(FormattedText, WidthsAndPrecisionsFromArguments) {
  // A negative width from an argument means left alignment in its absolute value, and a negative
  // precision counts as none given: width 5 with precision -3 prints -123 as " -123".
  for (const int width : {0, 5, -5, 30})
    for (const int precision : {-3, 0, 2, 9}) {
      ExpectLikeLibrary("%*.*d|", width, precision, -123);
      ExpectLikeLibrary("%0*.*x|", width, precision, 0xBEEFu);
      ExpectLikeLibrary("%-*.*s|", width, precision, "characters");
      ExpectLikeLibrary("%0*d|%*c|", width, 77, width, 'q');
    }
}

TEST(FormattedText, CharactersStringsAndPercentSigns) {
  ExpectLikeLibrary("%c%c%5c%-5c|", 'a', 0xE1, 'b', 'c');
  ExpectLikeLibrary("%s|%8s|%-8s|%.2s|%8.3s|%-8.0s|", "word", "word", "word", "word", "word", "word");
  ExpectLikeLibrary("100%% %d%%%%", 5);
  // The result is one zero byte, so the comparison must go by length; as C strings it would look
  // the same as an empty text.
  ExpectLikeLibrary("%c", '\0');
  ExpectLikeLibrary("no conversion at all");
  ExpectLikeLibrary("");
}

TEST(FormattedText, TextsLongerThanItsBuffer) {
  const std::string long_word(1000, 'w');
  ExpectLikeLibrary("%s", long_word.c_str());
  // Comes to 250 + 1 + 30 + 1 + 1 = 283 characters, with the long part first, so that later
  // conversions must carry on correctly after it.
  ExpectLikeLibrary("%250d|%30s|%d", 42, "overflows in the middle", 7);
  ExpectLikeLibrary("%4096d", -1);
  // Here the length comes from precision, as 4095 zeros before the 3, and not from padding with
  // blanks.
  ExpectLikeLibrary("%.4096u", 3u);
  ExpectLikeLibrary("%5000d", 9);
  ExpectLikeLibrary((long_word + "%d").c_str(), 12);
}

TEST(FormattedText, OtherFormatsAreTheLibrarys) {
  ExpectLikeLibrary("%f|%8.3e|%g", 3.25, -1e-7, 2.5);
  // The integer comes before the floating-point conversion, so handing over to the library must
  // restart with the first argument.
  ExpectLikeLibrary("%5d and %.1f", 3, 0.25);
  ExpectLikeLibrary("%s", static_cast<const char*>(nullptr));
  // Numbered arguments are taken out of order, so this prints "2 1".
  ExpectLikeLibrary("%2$d %1$d", 1, 2);
  ExpectLikeLibrary("%'d|%05s|%+c", 1234567, "ab", 'x');
  ExpectLikeLibrary("%p", static_cast<void*>(nullptr));
  ExpectLikeLibrary("%ls", L"wide");
  ExpectLikeLibrary("%300f", 1.5);
}

}  // namespace
