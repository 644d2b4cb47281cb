#pragma once
// The run-time's pseudo-random generator: one state for the whole program,
// 1 at start, never reseeded. Each call: state = state x 22695477 + 1
// (mod 2^32), result = (state >> 16) AND 7FFFh.

namespace runtime {

inline constexpr int kRandomMax = 0x7FFF;

int Random();

}  // namespace runtime
