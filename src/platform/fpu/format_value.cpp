// FormatValue: one %f conversion of a binary64 value, as glibc prints it.
// Values that fit 63 bits after scaling by at most 10^4 are scaled and
// rounded (ties to even) by the policy's arithmetic, where both steps are
// exact; the others are converted exactly with integer big numbers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fpu/format.h"
#include "platform/fpu/math_support.h"

namespace fpu {
namespace {

struct Conversion {
  bool left = false, plus = false, space = false, alternate = false, zero = false, upper = false;
  int width = 0, precision = 6;
};

// The conversion starting after a '%' at format[start]; its end in `end`.
bool ParseConversion(std::string_view format, size_t start, Conversion& c, size_t& end) {
  size_t i = start;
  for (; i < format.size(); ++i) {
    const char ch = format[i];
    if (ch == '-') c.left = true;
    else if (ch == '+') c.plus = true;
    else if (ch == ' ') c.space = true;
    else if (ch == '#') c.alternate = true;
    else if (ch == '0') c.zero = true;
    else break;
  }
  const auto number = [&](int& out) {
    out = 0;
    for (; i < format.size() && format[i] >= '0' && format[i] <= '9'; ++i)
      if (out < 100000) out = out * 10 + (format[i] - '0');
  };
  number(c.width);
  if (i < format.size() && format[i] == '.') {
    ++i;
    number(c.precision);
  }
  if (i < format.size() && (format[i] == 'l' || format[i] == 'L')) ++i;
  if (i >= format.size() || (format[i] != 'f' && format[i] != 'F')) return false;
  c.upper = format[i] == 'F';
  end = i + 1;
  return true;
}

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
  return std::string(digits.rbegin(), digits.rend());
}

std::string Decimal(uint64_t n) {
  char buffer[20];
  int length = 0;
  for (; n; n /= 10) buffer[length++] = static_cast<char>('0' + n % 10);
  std::string digits;
  while (length) digits.push_back(buffer[--length]);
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

// The same by the policy: |value| * 10^precision is exact in extended
// precision for precision <= 4, and rounding it to an integer is exact too.
constexpr long double kScales[5] = {1.0L, 10.0L, 100.0L, 1000.0L, 10000.0L};
template <class P>
inline constexpr auto kPolicyScales = math::ToPolicy<P>(kScales);

template <class P>
bool PolicyScaledDigits(Float64 value, int precision, std::string& digits) {
  if (precision > 4) return false;
  const Real<P> scaled = Abs(Real<P>(value)) * math::Entry<P>(kPolicyScales<P>, static_cast<size_t>(precision));
  if (!(scaled < Lit<P>(0x1p63L))) return false;
  digits = Decimal(static_cast<uint64_t>(scaled.ToInt64()));
  return true;
}

template <class P>
std::string FormatNumber(const Conversion& c, Float64 value) {
  const bool negative = (value.bits >> 63) != 0;
  const bool special = ((value.bits >> 52) & 0x7FF) == 0x7FF;
  std::string body;
  if (special) {
    const bool nan = (value.bits & ((uint64_t{1} << 52) - 1)) != 0;
    body = nan ? (c.upper ? "NAN" : "nan") : (c.upper ? "INF" : "inf");
  } else {
    std::string digits;
    if (!PolicyScaledDigits<P>(value, c.precision, digits)) digits = ExactScaledDigits(value.bits, c.precision);
    const size_t fraction = static_cast<size_t>(c.precision);
    if (digits.size() <= fraction) digits.insert(0, fraction + 1 - digits.size(), '0');
    body = digits.substr(0, digits.size() - fraction);
    if (fraction || c.alternate) body.push_back('.');
    body.append(digits, digits.size() - fraction, fraction);
  }
  std::string sign = negative ? "-" : c.plus ? "+" : c.space ? " " : "";
  const size_t length = sign.size() + body.size();
  const size_t width = static_cast<size_t>(c.width);
  if (length >= width) return sign + body;
  const std::string padding(width - length, (c.zero && !c.left && !special) ? '0' : ' ');
  if (c.left) return sign + body + padding;
  if (c.zero && !special) return sign + padding + body;
  return padding + sign + body;
}

}  // namespace

template <class P>
std::string FormatValue(std::string_view format, Float64 value) {
  std::string text;
  bool converted = false;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 == format.size()) {
      text.push_back(format[i]);
      continue;
    }
    if (format[i + 1] == '%') {
      text.push_back('%');
      ++i;
      continue;
    }
    Conversion conversion;
    size_t end;
    if (converted || !ParseConversion(format, i + 1, conversion, end)) {
      text.push_back('%');
      continue;
    }
    text += FormatNumber<P>(conversion, value);
    converted = true;
    i = end - 1;
  }
  return text;
}

template std::string FormatValue<FPU_POLICY>(std::string_view, Float64);

}  // namespace fpu
