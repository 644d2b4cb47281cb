/*
 * Computes reference values with MPFR at 320 bits and measures how far a long double result lies
 * from them, in units in the last place of a double. Both measuring functions pass their arguments
 * through the one switch in Evaluate, which fills a variable that the caller has initialised and
 * later clears. UlpError first widens MPFR's exponent range, a setting that outlasts the call.
 */
#include "mpfr_reference.h"

#include <mpfr.h>

#include <cmath>
#include <limits>

namespace fpu_test {
namespace {

constexpr mpfr_prec_t kPrecision = 320;

// y := f(x[, w]) at kPrecision; huge arguments of sin and cos get more
// precision from MPFR itself.
void Evaluate(Function f, mpfr_t y, long double x, long double w) {
  mpfr_t a, b;
  // 64 bits hold the whole significand of an x87 long double, so both conversions are exact.
  mpfr_init2(a, 64);
  mpfr_init2(b, 64);
  mpfr_set_ld(a, x, MPFR_RNDN);
  mpfr_set_ld(b, w, MPFR_RNDN);
  switch (f) {
    case Function::Sin: mpfr_sin(y, a, MPFR_RNDN); break;
    case Function::Cos: mpfr_cos(y, a, MPFR_RNDN); break;
    case Function::Atan: mpfr_atan(y, a, MPFR_RNDN); break;
    case Function::Sqrt: mpfr_sqrt(y, a, MPFR_RNDN); break;
    case Function::Exp2: mpfr_exp2(y, a, MPFR_RNDN); break;
    case Function::Log2: mpfr_log2(y, a, MPFR_RNDN); break;
    case Function::Exp: mpfr_exp(y, a, MPFR_RNDN); break;
    case Function::Log: mpfr_log(y, a, MPFR_RNDN); break;
    case Function::Pow: mpfr_pow(y, a, b, MPFR_RNDN); break;
  }
  mpfr_clear(a);
  mpfr_clear(b);
}

}  // namespace

const char* Name(Function f) {
  static constexpr const char* kNames[] = {"Sin", "Cos", "Atan", "Sqrt", "Exp2", "Log2", "Exp", "Log", "Pow"};
  // The names are indexed by enumerator value and must keep the order of Function.
  return kNames[static_cast<int>(f)];
}

double UlpError(Function f, long double x, long double w, long double result) {
  mpfr_set_emin(mpfr_get_emin_min());
  mpfr_set_emax(mpfr_get_emax_max());
  mpfr_t exact, diff;
  mpfr_init2(exact, kPrecision);
  mpfr_init2(diff, kPrecision);
  Evaluate(f, exact, x, w);
  double error;
  if (mpfr_nan_p(exact)) {
    error = std::isnan(result) ? 0 : std::numeric_limits<double>::infinity();
  } else if (mpfr_inf_p(exact) || mpfr_cmp_d(exact, std::numeric_limits<double>::max()) > 0 ||
             mpfr_cmp_d(exact, -std::numeric_limits<double>::max()) < 0) {
    // The result is narrowed to double first, so a finite long double such as 2^1030 counts as the
    // matching infinity.
    const double d = static_cast<double>(result);
    error = (std::isinf(d) && (d > 0) == (mpfr_sgn(exact) > 0)) ? 0 : std::numeric_limits<double>::infinity();
  } else if (std::isnan(result) || std::isinf(result)) {
    error = std::numeric_limits<double>::infinity();
  } else {
    mpfr_set_ld(diff, result, MPFR_RNDN);
    mpfr_sub(diff, diff, exact, MPFR_RNDN);
    mpfr_abs(diff, diff, MPFR_RNDN);
    // An exact value of 1 has exponent 1, which gives an ulp of 2^-52.
    long exponent = mpfr_zero_p(exact) ? -2000 : mpfr_get_exp(exact);  // exact in [2^(e-1), 2^e)
    long ulp_exponent = exponent - 53;
    // Denormal doubles are spaced evenly by 2^-1074, so the unit stops shrinking there.
    if (ulp_exponent < -1074) ulp_exponent = -1074;
    mpfr_mul_2si(diff, diff, -ulp_exponent, MPFR_RNDN);
    error = mpfr_get_d(diff, MPFR_RNDU);
  }
  mpfr_clear(exact);
  mpfr_clear(diff);
  return error;
}

double ExactAsDouble(Function f, long double x, long double w) {
  mpfr_t exact;
  mpfr_init2(exact, kPrecision);
  Evaluate(f, exact, x, w);
  const double d = mpfr_get_d(exact, MPFR_RNDN);
  mpfr_clear(exact);
  return d;
}

}  // namespace fpu_test
