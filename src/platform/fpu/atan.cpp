// Arc tangent: atan x = atan c + atan t with t = (x - c) / (1 + x c) for a
// tabulated centre c near x, atan x = pi/2 - atan(1/x) for large x, and a
// polynomial for |t| <= 2^-5.
#include "platform/fpu/math.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu {
namespace {

using math::R;

template <class P>
inline constexpr auto kAtanCoefficients = math::ToConstants<P, 5>(math_tables::kAtanCoefficients);
template <class P>
inline constexpr auto kAtanCentres = math::ToConstants<P, 0>(math_tables::kAtanCentres);
template <class P>
inline constexpr auto kAtanOfCentres = math::ToConstants<P, 176>(math_tables::kAtanOfCentres);
inline constexpr long double kSignValues[2] = {1.0L, -1.0L};
template <class P>
inline constexpr auto kSigns = math::ToConstants<P, 0>(kSignValues);
template <class P>
inline constexpr auto kPiOver2 = math::ToConstant<P>(math_tables::kPiOver2);

// Centres cover binades 2^-5 to 2^5, sixteen per binade.
constexpr int kFirstCentreExponent = -5;
constexpr int kLastCentreExponent = 5;

template <class P>
[[gnu::always_inline]] inline R<P> AtanKernel(R<P> t) {
  const R<P> z = t * t;
  return t + (t * z) * math::Polynomial(z, kAtanCoefficients<P>);
}

}  // namespace

template <class P>
Real<P> Atan(Real<P> x) {
  const emu::Ext80 bits = x.Bits();
  if (IsNaN(x)) return x + x;
  const bool negative = (bits.sign_exponent & math::kSignBit) != 0;
  const int exponent = (bits.sign_exponent & 0x7FFF) - math::kExponentBias;
  if (exponent < kFirstCentreExponent) {
    if (exponent < -33) return x;  // atan x = x (1 - x^2/3): the x^2/3 is below 2^-66
    return AtanKernel(x);
  }
  const R<P> ax = Abs(x);
  R<P> result;
  if (exponent > kLastCentreExponent) {
    result = kPiOver2<P>.Get() - AtanKernel(Lit<P>(1.0L) / ax);
  } else {
    const unsigned sixteenth = static_cast<unsigned>(bits.significand >> 59) & 15;
    const size_t index = static_cast<size_t>((exponent - kFirstCentreExponent) * 16) + sixteenth;
    const R<P> centre = kAtanCentres<P>.Double(index);
    const R<P> t = (ax - centre) / (Lit<P>(1.0L) + ax * centre);
    result = kAtanOfCentres<P>.Extended(index) + AtanKernel(t);
  }
  return result * kSigns<P>.Double(negative);
}

template Real<FPU_POLICY> Atan<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
