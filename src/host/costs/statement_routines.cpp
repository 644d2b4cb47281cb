// Compiled once per arithmetic policy (FPU_POLICY).
#include "host/costs/cost_statements.h"
#include "platform/fpu/format.h"
#include "platform/fpu/math.h"

namespace costs {

namespace {
// Parsed at compile time, so the format statement is charged for the conversion alone and not for
// reading "%.2f".
constexpr fpu::ValueFormat kTwoDecimals = fpu::ParseValueFormat("%.2f");
}  // namespace

// Operands are taken from doubles and the result is turned back into one, so both conversions
// belong to the measured statement. The one-argument functions overwrite y.
template <class P>
void RunStatement(StatementId id, StatementValues& v) {
  using R = fpu::Real<P>;
  switch (id) {
    case StatementId::kAdd: v.z = (R(v.x) + R(v.y)).ToFloat64(); break;
    case StatementId::kSubtract: v.z = (R(v.x) - R(v.y)).ToFloat64(); break;
    case StatementId::kMultiply: v.z = (R(v.x) * R(v.y)).ToFloat64(); break;
    case StatementId::kDivide: v.z = (R(v.x) / R(v.y)).ToFloat64(); break;
    case StatementId::kSqrt: v.y = fpu::Sqrt(R(v.x)).ToFloat64(); break;
    case StatementId::kSin: v.y = fpu::Sin(R(v.x)).ToFloat64(); break;
    case StatementId::kCos: v.y = fpu::Cos(R(v.x)).ToFloat64(); break;
    case StatementId::kAtan: v.y = fpu::Atan(R(v.x)).ToFloat64(); break;
    case StatementId::kPow: v.z = fpu::Pow(R(v.x), R(v.y)).ToFloat64(); break;
    case StatementId::kExp: v.y = fpu::Exp(R(v.x)).ToFloat64(); break;
    case StatementId::kLog: v.y = fpu::Log(R(v.x)).ToFloat64(); break;
    case StatementId::kFormat: fpu::FormatValue<P>(kTwoDecimals, v.x, v.text); break;
  }
}

// The template's body is visible only here, so each policy needs its own compilation of it to
// provide the instantiation that callers link to.
template void RunStatement<FPU_POLICY>(StatementId, StatementValues&);

}  // namespace costs
