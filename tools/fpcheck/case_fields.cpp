/*
 * Converts the hexadecimal fields of a test case to values and back. Parsing demands the exact
 * digit count of the field's type, and formatting pads with zeros to the same count.
 */
#include "case_fields.h"

#include <cstdio>

namespace fpcheck {
namespace {

size_t Width(FieldType type) {
  switch (type) {
    case FieldType::Extended:
      return 20;
    case FieldType::Binary64:
    case FieldType::Int64:
      return 16;
    case FieldType::Binary32:
    case FieldType::Int32:
      return 8;
    case FieldType::Boolean:
      return 1;
    case FieldType::Flags:
      return 2;
  }
  return 0;
}

// The text must have at most 16 digits, as a 17th would push the first out of the 64 bits;
// ParseField's width check ensures this.
std::optional<uint64_t> ParseHex(std::string_view text) {
  uint64_t value = 0;
  for (const char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value << 4 | static_cast<uint64_t>(digit);
  }
  return value;
}

}  // namespace

std::optional<FieldValue> ParseField(FieldType type, std::string_view text) {
  if (text.size() != Width(type)) return std::nullopt;
  if (type == FieldType::Extended) {
    // The first 4 digits hold sign and exponent, the other 16 the significand:
    // 3FFF8000000000000000 gives high 3FFFh and low 8000000000000000h.
    const auto high = ParseHex(text.substr(0, 4));
    const auto low = ParseHex(text.substr(4));
    if (!high || !low) return std::nullopt;
    return FieldValue{*low, static_cast<uint16_t>(*high)};
  }
  const auto value = ParseHex(text);
  if (!value || (type == FieldType::Boolean && *value > 1)) return std::nullopt;
  return FieldValue{*value, 0};
}

std::string FormatField(FieldType type, FieldValue value) {
  char text[24];
  if (type == FieldType::Extended) {
    std::snprintf(text, sizeof text, "%04X%016llX", value.high, static_cast<unsigned long long>(value.low));
  } else {
    // The asterisk takes the padding width from Width, so flags of 1 print as 01.
    std::snprintf(text, sizeof text, "%0*llX", static_cast<int>(Width(type)),
                  static_cast<unsigned long long>(value.low));
  }
  return text;
}

}  // namespace fpcheck
