#pragma once
// The statements of the cost table, each written once over the arithmetic
// policy as a C statement on double values in memory.
#include <span>
#include <string>
#include <string_view>

#include "platform/fpu/policy.h"

namespace costs {

// In the order of the table: the four operations, then the library functions
// and the %f conversion.
enum class StatementId { kAdd, kSubtract, kMultiply, kDivide, kSqrt, kSin, kCos, kAtan, kPow, kExp, kLog, kFormat };

struct StatementValues {
  fpu::Float64 x, y, z;
  std::string text;  // sprintf's buffer
};

// Runs statement `id` on `values` under policy P; compiled for both policies.
template <class P>
void RunStatement(StatementId id, StatementValues& values);

struct Statement {
  StatementId id;
  std::string_view text;  // "z = x + y"
};

std::span<const Statement> Statements();

}  // namespace costs
