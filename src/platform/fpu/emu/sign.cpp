/*
 * Negation and absolute value touch only the sign bit, so NaNs, infinities and zeros need no
 * branch.
 */
#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {

Ext80 Negate(Ext80 a) { return {a.significand, static_cast<uint16_t>(a.sign_exponent ^ detail::kSignBit)}; }
Ext80 Abs(Ext80 a) { return {a.significand, static_cast<uint16_t>(a.sign_exponent & ~detail::kSignBit)}; }

}  // namespace fpu::emu
