#pragma once
// The statements of the cost table, each written once over the arithmetic
// policy as a C statement on double values in memory.
#include <span>
#include <string>
#include <string_view>

#include "platform/fpu/policy.h"

namespace costs {

struct StatementValues {
  fpu::Float64 x, y, z;
  std::string text;  // sprintf's buffer
};

using StatementRoutine = void (*)(StatementValues&);

struct Statement {
  std::string_view text;  // "z = x + y"
  StatementRoutine coprocessor;  // the Native instantiation
  StatementRoutine emulated;
};

// In the order of the table: the four operations, then the library functions
// and the %f conversion.
std::span<const Statement> Statements();

}  // namespace costs
