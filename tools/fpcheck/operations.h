// The operations fpcheck knows, under testfloat's names, each run on the
// emulator.
#pragma once

#include <string>
#include <string_view>

#include "case_fields.h"
#include "platform/fpu/emu/ext80.h"

namespace fpcheck {

struct Operation {
  std::string_view name;
  int operand_count;
  FieldType operand_type;  // every operand has the same type
  FieldType result_type;
  bool takes_rounding_mode;  // the -r option applies (otherwise only -rnear_even)
  bool inexact_needs_exact;  // SoftFloat raises inexact only when called with exact = true
  // Runs the emulator on the operands; its exception flags are left in
  // fpu::emu::ExceptionFlags().
  FieldValue (*run)(const FieldValue* operands, fpu::emu::Rounding mode);
};

// nullptr for an unknown name.
const Operation* FindOperation(std::string_view name);
// The names, blank-separated, for the usage text.
std::string OperationNames();

}  // namespace fpcheck
