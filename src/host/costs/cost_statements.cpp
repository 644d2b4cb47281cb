#include "host/costs/cost_statements.h"

#include "host/costs/statement_routines.h"

namespace costs {

namespace {

#define COST_STATEMENT(text, routine) \
  Statement { text, &routine<fpu::Native>, &routine<fpu::Emulated> }

constexpr Statement kStatements[] = {
    COST_STATEMENT("z = x + y", AddStatement),
    COST_STATEMENT("z = x - y", SubtractStatement),
    COST_STATEMENT("z = x * y", MultiplyStatement),
    COST_STATEMENT("z = x / y", DivideStatement),
    COST_STATEMENT("y = sqrt(x)", SqrtStatement),
    COST_STATEMENT("y = sin(x)", SinStatement),
    COST_STATEMENT("y = cos(x)", CosStatement),
    COST_STATEMENT("y = atan(x)", AtanStatement),
    COST_STATEMENT("z = pow(x, y)", PowStatement),
    COST_STATEMENT("y = exp(x)", ExpStatement),
    COST_STATEMENT("y = log(x)", LogStatement),
    COST_STATEMENT("sprintf(s, \"%.2f\", x)", FormatStatement),
};

#undef COST_STATEMENT

}  // namespace

std::span<const Statement> Statements() { return kStatements; }

}  // namespace costs
