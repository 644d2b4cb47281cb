/*
 * Ties testfloat's operation names to calls on the x87 emulator. Each table row pairs a name and
 * its field types with a function that turns raw field bits into the emulator's argument, makes
 * the call and packs the result's bits into a FieldValue again. The rows share one function
 * signature, so a caller can parse, run and print any operation from its row alone.
 */
#include "operations.h"

#include <cstdint>

namespace fpcheck {
namespace {

using namespace fpu::emu;

// These helpers carry bits over unchanged, with `low` as the significand and `high` as sign and
// exponent, so unusual encodings reach the emulator as written in the case.
Ext80 ToExt80(FieldValue value) { return {value.low, value.high}; }
FieldValue FromExt80(Ext80 value) { return {value.significand, value.sign_exponent}; }
FieldValue FromBits(uint64_t bits) { return {bits, 0}; }

// The emulator function is a template argument, so each instance is a plain function that fits the
// `run` pointer. The rounding mode goes unused, which is why these rows have takes_rounding_mode
// false.
template <Ext80 (*Function)(Ext80, Ext80)>
FieldValue Binary(const FieldValue* x, Rounding) {
  return FromExt80(Function(ToExt80(x[0]), ToExt80(x[1])));
}

// A comparison holds when the emulator's ordering is one of `accepted`.
template <Ordering (*Function)(Ext80, Ext80), bool kLess, bool kEqual>
FieldValue Comparison(const FieldValue* x, Rounding) {
  const Ordering order = Function(ToExt80(x[0]), ToExt80(x[1]));
  // An ordering other than Less or Equal gives 0 whatever is accepted. With kLess and kEqual both
  // true, Less and Equal each give 1.
  return FromBits((kLess && order == Ordering::Less) || (kEqual && order == Ordering::Equal));
}

// The two flags in each row are takes_rounding_mode and inexact_needs_exact. Plain eq uses Compare
// while plain le and lt use CompareSignaling; the suffixed names select the other function.
// CheckCase has room for two operands, so no row may ask for more.
constexpr Operation kOperations[] = {
    {"extF80_add", 2, FieldType::Extended, FieldType::Extended, false, false, Binary<Add>},
    {"extF80_sub", 2, FieldType::Extended, FieldType::Extended, false, false, Binary<Sub>},
    {"extF80_mul", 2, FieldType::Extended, FieldType::Extended, false, false, Binary<Mul>},
    {"extF80_div", 2, FieldType::Extended, FieldType::Extended, false, false, Binary<Div>},
    {"extF80_sqrt", 1, FieldType::Extended, FieldType::Extended, false, false,
     [](const FieldValue* x, Rounding) { return FromExt80(Sqrt(ToExt80(x[0]))); }},
    {"extF80_eq", 2, FieldType::Extended, FieldType::Boolean, false, false, Comparison<Compare, false, true>},
    {"extF80_le", 2, FieldType::Extended, FieldType::Boolean, false, false,
     Comparison<CompareSignaling, true, true>},
    {"extF80_lt", 2, FieldType::Extended, FieldType::Boolean, false, false,
     Comparison<CompareSignaling, true, false>},
    {"extF80_eq_signaling", 2, FieldType::Extended, FieldType::Boolean, false, false,
     Comparison<CompareSignaling, false, true>},
    {"extF80_le_quiet", 2, FieldType::Extended, FieldType::Boolean, false, false, Comparison<Compare, true, true>},
    {"extF80_lt_quiet", 2, FieldType::Extended, FieldType::Boolean, false, false, Comparison<Compare, true, false>},
    {"extF80_roundToInt", 1, FieldType::Extended, FieldType::Extended, true, true,
     [](const FieldValue* x, Rounding mode) { return FromExt80(RoundToIntegral(ToExt80(x[0]), mode)); }},
    {"i32_to_extF80", 1, FieldType::Int32, FieldType::Extended, false, false,
     [](const FieldValue* x, Rounding) {
       // Narrowing to 32 bits before the signed cast lets the field FFFFFFFF arrive as -1 instead
       // of 4294967295.
       return FromExt80(FromInt32(static_cast<int32_t>(static_cast<uint32_t>(x[0].low))));
     }},
    {"i64_to_extF80", 1, FieldType::Int64, FieldType::Extended, false, false,
     [](const FieldValue* x, Rounding) { return FromExt80(FromInt64(static_cast<int64_t>(x[0].low))); }},
    {"f32_to_extF80", 1, FieldType::Binary32, FieldType::Extended, false, false,
     [](const FieldValue* x, Rounding) { return FromExt80(FromFloat32(static_cast<uint32_t>(x[0].low))); }},
    {"f64_to_extF80", 1, FieldType::Binary64, FieldType::Extended, false, false,
     [](const FieldValue* x, Rounding) { return FromExt80(FromFloat64(x[0].low)); }},
    {"extF80_to_f32", 1, FieldType::Extended, FieldType::Binary32, false, false,
     [](const FieldValue* x, Rounding) { return FromBits(ToFloat32(ToExt80(x[0]))); }},
    {"extF80_to_f64", 1, FieldType::Extended, FieldType::Binary64, false, false,
     [](const FieldValue* x, Rounding) { return FromBits(ToFloat64(ToExt80(x[0]))); }},
    {"extF80_to_i32", 1, FieldType::Extended, FieldType::Int32, true, true,
     [](const FieldValue* x, Rounding mode) {
       // The unsigned cast keeps the upper half zero when widening: -1 becomes 00000000FFFFFFFF,
       // as ParseField yields for FFFFFFFF. Direct sign extension would never equal the expected
       // value.
       return FromBits(static_cast<uint32_t>(ToInt32(ToExt80(x[0]), mode)));
     }},
    {"extF80_to_i64", 1, FieldType::Extended, FieldType::Int64, true, true,
     [](const FieldValue* x, Rounding mode) {
       return FromBits(static_cast<uint64_t>(ToInt64(ToExt80(x[0]), mode)));
     }},
    {"extF80_to_i32_r_minMag", 1, FieldType::Extended, FieldType::Int32, false, true,
     [](const FieldValue* x, Rounding) {
       return FromBits(static_cast<uint32_t>(ToInt32(ToExt80(x[0]), Rounding::TowardZero)));
     }},
    {"extF80_to_i64_r_minMag", 1, FieldType::Extended, FieldType::Int64, false, true,
     [](const FieldValue* x, Rounding) {
       return FromBits(static_cast<uint64_t>(ToInt64(ToExt80(x[0]), Rounding::TowardZero)));
     }},
};

}  // namespace

// The match is exact, including case. The pointer leads into the constant table and stays valid
// for the whole run.
const Operation* FindOperation(std::string_view name) {
  for (const Operation& operation : kOperations) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

std::string OperationNames() {
  std::string names;
  for (const Operation& operation : kOperations) {
    if (!names.empty()) names += ' ';
    names += operation.name;
  }
  return names;
}

}  // namespace fpcheck
