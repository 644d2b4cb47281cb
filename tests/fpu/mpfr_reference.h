#pragma once
// MPFR as the oracle for the math library: exact values, and the distance of
// a result from them in units in the last place of a double.
#include <cstdint>
#include <functional>

namespace fpu_test {

enum class Function { Sin, Cos, Atan, Sqrt, Exp2, Log2, Exp, Log, Pow };

const char* Name(Function f);

// |result - f(x, y)| in ulps of the double nearest the exact value; y is
// used by Pow only. Exact values outside the double range give infinity
// unless result is the matching infinity or zero.
double UlpError(Function f, long double x, long double y, long double result);

// The exact value rounded to a double.
double ExactAsDouble(Function f, long double x, long double y);

}  // namespace fpu_test
