// FormatValue: one %f conversion of a binary64 value, as glibc prints it.
// Values that fit 63 bits after scaling by at most 10^4 are scaled and
// rounded (ties to even) by the policy's arithmetic, where both steps are
// exact; the others are converted exactly with integer big numbers.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fpu/format.h"
#include "platform/fpu/math_support.h"

namespace fpu {
namespace {

// Unsigned big integers, 32-bit limbs, least significant first.
using BigInt = std::vector<uint32_t>;

BigInt FromU64(uint64_t v) {
  BigInt n;
  for (; v; v >>= 32) n.push_back(static_cast<uint32_t>(v));
  return n;
}

void MultiplySmall(BigInt& n, uint32_t factor) {
  uint64_t carry = 0;
  for (uint32_t& limb : n) {
    const uint64_t t = static_cast<uint64_t>(limb) * factor + carry;
    limb = static_cast<uint32_t>(t);
    carry = t >> 32;
  }
  if (carry) n.push_back(static_cast<uint32_t>(carry));
}

void MultiplyByPowerOfTen(BigInt& n, int exponent) {
  for (; exponent >= 9; exponent -= 9) MultiplySmall(n, 1000000000u);
  static constexpr uint32_t kPowers[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  if (exponent > 0) MultiplySmall(n, kPowers[exponent]);
}

void ShiftLeft(BigInt& n, int bits) {
  if (n.empty()) return;
  const size_t words = static_cast<size_t>(bits / 32);
  const int rest = bits % 32;
  n.insert(n.begin(), words, 0);
  if (rest) {
    uint32_t carry = 0;
    for (size_t i = words; i < n.size(); ++i) {
      const uint32_t limb = n[i];
      n[i] = limb << rest | carry;
      carry = limb >> (32 - rest);
    }
    if (carry) n.push_back(carry);
  }
}

bool Bit(const BigInt& n, size_t index) {
  const size_t word = index / 32;
  return word < n.size() && ((n[word] >> (index % 32)) & 1);
}

bool AnyBitBelow(const BigInt& n, size_t index) {
  const size_t word = index / 32;
  for (size_t i = 0; i < word && i < n.size(); ++i)
    if (n[i]) return true;
  return word < n.size() && (n[word] & ((uint32_t{1} << (index % 32)) - 1)) != 0;
}

// n >> bits, rounded to nearest with ties to even.
BigInt ShiftRightRounded(const BigInt& n, size_t bits) {
  const size_t words = bits / 32;
  const int rest = static_cast<int>(bits % 32);
  BigInt q;
  for (size_t i = words; i < n.size(); ++i) {
    uint32_t limb = n[i] >> rest;
    if (rest && i + 1 < n.size()) limb |= n[i + 1] << (32 - rest);
    q.push_back(limb);
  }
  while (!q.empty() && q.back() == 0) q.pop_back();
  const bool half = bits > 0 && Bit(n, bits - 1);
  const bool above_half = half && AnyBitBelow(n, bits - 1);
  const bool odd = !q.empty() && (q[0] & 1);
  if (above_half || (half && odd)) {
    size_t i = 0;
    for (; i < q.size() && ++q[i] == 0; ++i) {
    }
    if (i == q.size()) q.push_back(1);
  }
  return q;
}

// The decimal digits of n, none for 0.
std::string Decimal(BigInt n) {
  std::string digits;
  while (!n.empty()) {
    uint64_t remainder = 0;
    for (size_t i = n.size(); i-- > 0;) {
      const uint64_t t = remainder << 32 | n[i];
      n[i] = static_cast<uint32_t>(t / 1000000000u);
      remainder = t % 1000000000u;
    }
    while (!n.empty() && n.back() == 0) n.pop_back();
    for (int k = 0; k < 9 && (remainder || !n.empty()); ++k) {
      digits.push_back(static_cast<char>('0' + remainder % 10));
      remainder /= 10;
    }
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// The digits of round(|value| * 10^precision), exactly.
std::string ExactScaledDigits(uint64_t bits, int precision) {
  const int exponent_field = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t significand = bits & ((uint64_t{1} << 52) - 1);
  int exponent = exponent_field ? exponent_field - 1075 : -1074;
  if (exponent_field) significand |= uint64_t{1} << 52;
  BigInt n = FromU64(significand);
  MultiplyByPowerOfTen(n, precision);
  if (exponent >= 0) {
    ShiftLeft(n, exponent);
    return Decimal(n);
  }
  return Decimal(ShiftRightRounded(n, static_cast<size_t>(-exponent)));
}

// The decimal digits of a 64-bit integer, none for 0; two at a time.
class SmallDecimal {
 public:
  explicit SmallDecimal(uint64_t n) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (; n >= 10; n /= 100) {
      first_ -= 2;
      buffer_[first_] = kPairs[2 * (n % 100)];
      buffer_[first_ + 1] = kPairs[2 * (n % 100) + 1];
    }
    if (n) buffer_[--first_] = static_cast<char>('0' + n);
  }
  std::string_view Digits() const { return std::string_view(buffer_ + first_, sizeof buffer_ - first_); }

 private:
  char buffer_[20];
  size_t first_ = sizeof buffer_;
};

// round(|value| * 10^precision) by the policy: the product is exact in
// extended precision for precision <= 4, and rounding it to an integer is
// exact too.
constexpr long double kScales[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
template <class P>
inline constexpr auto kPolicyScales = math::ToPolicy<P>(kScales);

// Whether the scaled value is below 2^63, where the policy converts it.
template <class P>
bool PolicyScaledValue(Float64 value, int precision, uint64_t& scaled_value) {
  if (precision > 4) return false;
  const Real<P> scaled = Abs(Real<P>(value)) * math::Entry<P>(kPolicyScales<P>, static_cast<size_t>(precision));
  if (!(scaled < Lit<P>(0x1p63L))) return false;
  scaled_value = static_cast<uint64_t>(scaled.ToInt64());
  return true;
}

// The pieces of one converted number, in the order printed around the padding.
struct Number {
  char sign = 0;               // '-', '+', ' ' or none
  std::string_view whole;      // integer digits, or "inf" / "nan"
  bool point = false;
  size_t leading_zeros = 0;    // fraction digits before `fraction`
  std::string_view fraction;
  size_t padding = 0;
  char pad = ' ';
  bool pad_after_sign = false;  // zero padding
  bool pad_last = false;        // left-justified

  size_t Length() const {
    return (sign ? 1 : 0) + whole.size() + (point ? 1 : 0) + leading_zeros + fraction.size() + padding;
  }
};

// Splits round(|value| * 10^precision) into the whole and fraction digits.
void SplitDigits(std::string_view digits, size_t precision, Number& n) {
  static constexpr std::string_view kZero = "0";
  if (digits.size() <= precision) {
    n.whole = kZero;
    n.leading_zeros = precision - digits.size();
    n.fraction = digits;
  } else {
    n.whole = digits.substr(0, digits.size() - precision);
    n.fraction = digits.substr(digits.size() - precision);
  }
}

void LayOut(const ValueFormat& c, bool negative, bool special, Number& n) {
  n.sign = negative ? '-' : c.plus ? '+' : c.space ? ' ' : 0;
  const size_t length = n.Length();
  const size_t width = static_cast<size_t>(c.width);
  if (length >= width) return;
  n.padding = width - length;
  n.pad_last = c.left;
  n.pad_after_sign = c.zero && !c.left && !special;
  if (n.pad_after_sign) n.pad = '0';
}

char* Fill(char* out, size_t count, char c) {
  for (size_t i = 0; i < count; ++i) *out++ = c;
  return out;
}

char* Copy(char* out, std::string_view text) {
  for (const char c : text) *out++ = c;
  return out;
}

char* Print(const Number& n, char* out) {
  if (n.padding && !n.pad_last && !n.pad_after_sign) out = Fill(out, n.padding, n.pad);
  if (n.sign) *out++ = n.sign;
  if (n.pad_after_sign) out = Fill(out, n.padding, n.pad);
  out = Copy(out, n.whole);
  if (n.point) *out++ = '.';
  out = Fill(out, n.leading_zeros, '0');
  out = Copy(out, n.fraction);
  if (n.pad_last) out = Fill(out, n.padding, n.pad);
  return out;
}

// Literal text of a format as printed: "%%" is one percent sign, any other
// '%' stands for itself.
size_t LiteralLength(std::string_view literal) {
  size_t length = 0;
  for (size_t i = 0; i < literal.size(); ++i, ++length) {
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
  }
  return length;
}

char* PrintLiteral(std::string_view literal, char* out) {
  for (size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] == '%' && i + 1 < literal.size() && literal[i + 1] == '%') ++i;
    *out++ = literal[i];
  }
  return out;
}

}  // namespace

template <class P>
void FormatValue(const ValueFormat& format, Float64 value, std::string& text) {
  if (!format.converts) {
    text.resize(LiteralLength(format.before));
    PrintLiteral(format.before, text.data());
    return;
  }
  // Charged as the period run-time's printf ran it, the scaling included.
  Real<P>::Charge(pc::FloatWork::kFormat);
  const bool negative = (value.bits >> 63) != 0;
  const bool special = ((value.bits >> 52) & 0x7FF) == 0x7FF;
  Number number;
  uint64_t scaled = 0;
  const bool small = !special && PolicyScaledValue<Unmetered<P>>(value, format.precision, scaled);
  const SmallDecimal small_digits(scaled);
  std::string exact_digits;
  if (special) {
    const bool nan = (value.bits & ((uint64_t{1} << 52) - 1)) != 0;
    number.whole = nan ? (format.upper ? "NAN" : "nan") : (format.upper ? "INF" : "inf");
  } else {
    if (!small) exact_digits = ExactScaledDigits(value.bits, format.precision);
    number.point = format.precision > 0 || format.alternate;
    SplitDigits(small ? small_digits.Digits() : std::string_view(exact_digits), static_cast<size_t>(format.precision),
                number);
  }
  LayOut(format, negative, special, number);
  text.resize(LiteralLength(format.before) + number.Length() + LiteralLength(format.after));
  char* out = PrintLiteral(format.before, text.data());
  out = Print(number, out);
  PrintLiteral(format.after, out);
}

template void FormatValue<FPU_POLICY>(const ValueFormat&, Float64, std::string&);

}  // namespace fpu
