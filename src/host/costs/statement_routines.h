/*
 * Declares one function template per measured statement, each taking a policy P and the shared
 * operands by non-const reference. P appears nowhere in the parameter list, so a caller must name
 * it, as in AddStatement<P>(v), and a matching instantiation must exist at link time.
 */
#pragma once
// The statement routines of cost_statements.cpp, compiled for both policies.
#include "host/costs/cost_statements.h"

namespace costs {

template <class P> void AddStatement(StatementValues& v);
template <class P> void SubtractStatement(StatementValues& v);
template <class P> void MultiplyStatement(StatementValues& v);
template <class P> void DivideStatement(StatementValues& v);
template <class P> void SqrtStatement(StatementValues& v);
template <class P> void SinStatement(StatementValues& v);
template <class P> void CosStatement(StatementValues& v);
template <class P> void AtanStatement(StatementValues& v);
template <class P> void PowStatement(StatementValues& v);
template <class P> void ExpStatement(StatementValues& v);
template <class P> void LogStatement(StatementValues& v);
template <class P> void FormatStatement(StatementValues& v);

}  // namespace costs
