#include "host/costs/statement_routines.h"

#include "platform/fpu/format.h"
#include "platform/fpu/math.h"

namespace costs {

namespace {
template <class P>
using R = fpu::Real<P>;
constexpr fpu::ValueFormat kTwoDecimals = fpu::ParseValueFormat("%.2f");
}  // namespace

template <class P>
void AddStatement(StatementValues& v) {
  v.z = (R<P>(v.x) + R<P>(v.y)).ToFloat64();
}
template <class P>
void SubtractStatement(StatementValues& v) {
  v.z = (R<P>(v.x) - R<P>(v.y)).ToFloat64();
}
template <class P>
void MultiplyStatement(StatementValues& v) {
  v.z = (R<P>(v.x) * R<P>(v.y)).ToFloat64();
}
template <class P>
void DivideStatement(StatementValues& v) {
  v.z = (R<P>(v.x) / R<P>(v.y)).ToFloat64();
}
template <class P>
void SqrtStatement(StatementValues& v) {
  v.y = fpu::Sqrt(R<P>(v.x)).ToFloat64();
}
template <class P>
void SinStatement(StatementValues& v) {
  v.y = fpu::Sin(R<P>(v.x)).ToFloat64();
}
template <class P>
void CosStatement(StatementValues& v) {
  v.y = fpu::Cos(R<P>(v.x)).ToFloat64();
}
template <class P>
void AtanStatement(StatementValues& v) {
  v.y = fpu::Atan(R<P>(v.x)).ToFloat64();
}
template <class P>
void PowStatement(StatementValues& v) {
  v.z = fpu::Pow(R<P>(v.x), R<P>(v.y)).ToFloat64();
}
template <class P>
void ExpStatement(StatementValues& v) {
  v.y = fpu::Exp(R<P>(v.x)).ToFloat64();
}
template <class P>
void LogStatement(StatementValues& v) {
  v.y = fpu::Log(R<P>(v.x)).ToFloat64();
}
template <class P>
void FormatStatement(StatementValues& v) {
  fpu::FormatValue<P>(kTwoDecimals, v.x, v.text);
}

template void AddStatement<FPU_POLICY>(StatementValues&);
template void SubtractStatement<FPU_POLICY>(StatementValues&);
template void MultiplyStatement<FPU_POLICY>(StatementValues&);
template void DivideStatement<FPU_POLICY>(StatementValues&);
template void SqrtStatement<FPU_POLICY>(StatementValues&);
template void SinStatement<FPU_POLICY>(StatementValues&);
template void CosStatement<FPU_POLICY>(StatementValues&);
template void AtanStatement<FPU_POLICY>(StatementValues&);
template void PowStatement<FPU_POLICY>(StatementValues&);
template void ExpStatement<FPU_POLICY>(StatementValues&);
template void LogStatement<FPU_POLICY>(StatementValues&);
template void FormatStatement<FPU_POLICY>(StatementValues&);

}  // namespace costs
