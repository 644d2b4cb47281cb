#pragma once
// The math library of the floating-point package, written once over the
// arithmetic policy: Sin<Native> and Sin<Emulated> run the same operations,
// so the two paths give the same bits for every argument.
//
// Every function computes in extended precision; rounded to double, its
// result is within 1 ulp of the exact value for every finite argument
// (Sqrt is the x87's correctly rounded square root). Special values follow
// C99 Annex F (sin of an infinity is NaN, Pow(x, 0) is 1, ...). Angles are in
// radians; large arguments are reduced exactly.
//
// Both instantiations are compiled into fpdemo_fpu; include this header and
// call Sin(x) with x a Real<P>. Each call is charged to the cost meter as the
// period run-time's library function, whatever it computes inside.
#include "platform/fpu/policy.h"

namespace fpu {

template <class P> Real<P> Sin(Real<P> x);
template <class P> Real<P> Cos(Real<P> x);
template <class P> Real<P> Atan(Real<P> x);
template <class P>
Real<P> Sqrt(Real<P> x) {
  return Real<P>::Charged(pc::FloatWork::kSqrt, Real<P>(P::Sqrt(x.Value())));
}
// x^y for real x and y, with pow's special cases (negative x needs an integral y).
template <class P> Real<P> Pow(Real<P> x, Real<P> y);
template <class P> Real<P> Exp2(Real<P> x);
template <class P> Real<P> Log2(Real<P> x);
template <class P> Real<P> Exp(Real<P> x);
template <class P> Real<P> Log(Real<P> x);

}  // namespace fpu
