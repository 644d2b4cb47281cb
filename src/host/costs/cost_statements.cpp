/*
 * Holds the fixed list of statements that the cost table runs and prints.
 */
#include "host/costs/cost_statements.h"

namespace costs {

namespace {

// The text is only a label: RunStatement picks the work by id, so a changed text needs the
// matching case changed too.
constexpr Statement kStatements[] = {
    {StatementId::kAdd, "z = x + y"},     {StatementId::kSubtract, "z = x - y"},
    {StatementId::kMultiply, "z = x * y"}, {StatementId::kDivide, "z = x / y"},
    {StatementId::kSqrt, "y = sqrt(x)"},   {StatementId::kSin, "y = sin(x)"},
    {StatementId::kCos, "y = cos(x)"},     {StatementId::kAtan, "y = atan(x)"},
    {StatementId::kPow, "z = pow(x, y)"},  {StatementId::kExp, "y = exp(x)"},
    {StatementId::kLog, "y = log(x)"},     {StatementId::kFormat, "sprintf(s, \"%.2f\", x)"},
};

}  // namespace

std::span<const Statement> Statements() { return kStatements; }

}  // namespace costs
