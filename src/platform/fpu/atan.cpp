// Arc tangent: atan x = atan c + atan t with t = (x - c) / (1 + x c) for the
// centre c of x's 32nd of a binade, atan x = +-pi/2 - atan(1/x) for large x,
// and a polynomial for |t| <= 2^-6.
#include "platform/fpu/math.h"
#include "platform/fpu/math_support.h"
#include "platform/fpu/math_tables.h"

namespace fpu {
namespace {

using math::R;

template <class P>
inline constexpr auto kAtanCoefficients = math::ToConstants<P, 1>(math_tables::kAtanCoefficients);
template <class P>
inline constexpr auto kAtanOfCentres = math::ToConstants<P, 384>(math_tables::kAtanOfCentres);
template <class P>
inline constexpr auto kPiOver2 = math::ToConstant<P>(math_tables::kPiOver2);

// Centres cover binades 2^-6 to 2^5, 32 per binade.
constexpr int kFirstCentreExponent = -6;
constexpr int kLastCentreExponent = 5;

// start + atan t - t, that is start + t z A(z) with z = t^2 and start = t
// or near t.
template <class P>
[[gnu::always_inline]] inline R<P> AtanKernel(R<P> start, R<P> t) {
  return math::Fused<P>(
      kAtanCoefficients<P>,
      [](const auto& k, auto start, auto t) {
        const auto z = t * t;
        return start + (t * z) * math::Estrin<4>(z, k);
      },
      start, t);
}

template <class P>
[[gnu::always_inline]] inline Real<P> AtanOf(const Real<P>& x) {
  const emu::Ext80 bits = x.Bits();
  const int exponent = (bits.sign_exponent & 0x7FFF) - math::kExponentBias;
  if (exponent >= kFirstCentreExponent && exponent <= kLastCentreExponent && (bits.significand >> 63) != 0) {
    // c: x cut after 5 bits of its significand, with the 6th set; x c > 0.
    const R<P> centre = math::ExactDouble<P>(
        emu::Ext80{(bits.significand & ~((uint64_t{1} << 58) - 1)) | uint64_t{1} << 57, bits.sign_exponent});
    const size_t index = static_cast<size_t>((exponent - kFirstCentreExponent) * 32) +
                         (static_cast<size_t>(bits.significand >> 58) & 31);
    const R<P> t = (x - centre) / (Lit<P>(1.0L) + x * centre);
    const R<P> atan_centre = kAtanOfCentres<P>.Extended(index);
    const bool negative = (bits.sign_exponent & math::kSignBit) != 0;
    return AtanKernel(Select(negative, -atan_centre, atan_centre) + t, t);
  }
  if (IsNaN(x)) return x + x;
  if (exponent < kFirstCentreExponent) {
    if (exponent < -33) return x;  // atan x = x (1 - x^2/3): the x^2/3 is below 2^-66
    return AtanKernel(x, x);
  }
  const R<P> r = Lit<P>(1.0L) / x;
  const R<P> pi_over_2 = kPiOver2<P>.Get();
  return AtanKernel(Select((bits.sign_exponent & math::kSignBit) != 0, -pi_over_2, pi_over_2) - r, -r);
}

}  // namespace

template <class P>
Real<P> Atan(Real<P> x) {
  return ChargedAsWhole(pc::FloatWork::kAtan, &AtanOf<Unmetered<P>>, x);
}

template Real<FPU_POLICY> Atan<FPU_POLICY>(Real<FPU_POLICY>);

}  // namespace fpu
