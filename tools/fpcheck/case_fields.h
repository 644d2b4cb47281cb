// The fields of a test case line in the text format of testfloat_gen: fixed
// width hexadecimal, one kind of field per operand or result type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fpcheck {

enum class FieldType : uint8_t { Extended, Binary64, Binary32, Int64, Int32, Boolean, Flags };

// A field's value: an extended value keeps its sign and exponent in `high`
// and its significand in `low`; every other type uses `low` alone.
struct FieldValue {
  uint64_t low = 0;
  uint16_t high = 0;
};

inline bool operator==(FieldValue a, FieldValue b) { return a.low == b.low && a.high == b.high; }

std::optional<FieldValue> ParseField(FieldType type, std::string_view text);
std::string FormatField(FieldType type, FieldValue value);

}  // namespace fpcheck
