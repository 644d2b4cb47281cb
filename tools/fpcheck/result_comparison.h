// Whether the emulator's result agrees with an expected one written under
// SoftFloat's conventions, where those differ from the x87's by convention
// only.
#pragma once

#include <cstdint>

#include "case_fields.h"

namespace fpcheck {

// NaN results agree when both are NaNs, whatever their sign and payload.
// For integer results, the x87's integer indefinite of an invalid conversion
// (with the invalid flag raised) also agrees with SoftFloat's saturated
// values, the largest or the smallest integer.
bool ResultsAgree(FieldType type, FieldValue expected, FieldValue emulated, uint8_t emulated_flags);

}  // namespace fpcheck
