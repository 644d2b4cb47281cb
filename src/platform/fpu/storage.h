#pragma once
// The storage of floating-point values between routines: IEEE binary32 and
// binary64 bit patterns, the same on both arithmetic paths.
#include <cstdint>

#include "platform/fpu/bit_cast.h"

namespace fpu {

// IEEE binary32 and binary64 values as bit patterns. == compares bits.
struct Float32 {
  uint32_t bits = 0;
  friend constexpr bool operator==(Float32, Float32) = default;
};
struct Float64 {
  uint64_t bits = 0;
  friend constexpr bool operator==(Float64, Float64) = default;
};

// Storage constants from C literals: Float32Of(1.8f), Float64Of(0.5).
consteval Float32 Float32Of(float value) { return Float32{BitCast<uint32_t>(value)}; }
consteval Float64 Float64Of(double value) { return Float64{BitCast<uint64_t>(value)}; }

}  // namespace fpu
