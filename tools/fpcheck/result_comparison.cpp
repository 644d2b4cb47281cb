/*
 * Compares the raw fields first and tries the two tolerated differences only on a mismatch: NaNs
 * by type, then the flagged integer indefinite.
 */
#include "result_comparison.h"

#include "platform/fpu/emu/ext80.h"

namespace fpcheck {
namespace {

bool IsNaN(FieldType type, FieldValue value) {
  switch (type) {
    case FieldType::Extended:
      // The shift drops the explicit integer bit, so infinity (low 0x8000000000000000) leaves zero
      // and does not count as a NaN.
      return (value.high & 0x7FFF) == 0x7FFF && (value.low << 1) != 0;
    case FieldType::Binary64:
      return (value.low & 0x7FFFFFFFFFFFFFFFull) > 0x7FF0000000000000ull;
    case FieldType::Binary32:
      return (value.low & 0x7FFFFFFFu) > 0x7F800000u;
    default:
      return false;
  }
}

bool IsInvalidConversionConvention(FieldType type, FieldValue expected, FieldValue emulated,
                                   uint8_t emulated_flags) {
  if ((emulated_flags & fpu::emu::kInvalid) == 0) return false;
  const uint64_t smallest = type == FieldType::Int32 ? 0x80000000u : 0x8000000000000000ull;
  // For Int32 this is 0x7FFFFFFF; the patterns are compared zero-extended, so a sign-extended
  // 0x80000000 would not match.
  const uint64_t largest = smallest - 1;
  return emulated.low == smallest && (expected.low == smallest || expected.low == largest);
}

}  // namespace

bool ResultsAgree(FieldType type, FieldValue expected, FieldValue emulated, uint8_t emulated_flags) {
  if (expected == emulated) return true;
  if (IsNaN(type, expected) && IsNaN(type, emulated)) return true;
  if (type == FieldType::Int32 || type == FieldType::Int64) {
    return IsInvalidConversionConvention(type, expected, emulated, emulated_flags);
  }
  return false;
}

}  // namespace fpcheck
