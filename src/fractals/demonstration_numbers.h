#pragma once
// The fractal demonstrations' numbers, which also pick the coprocessor note.

namespace fractals {

inline constexpr int kHilbertDemonstration = 8;
inline constexpr int kTreeDemonstration = 9;
inline constexpr int kDragonDemonstration = 10;
inline constexpr int kFernDemonstration = 11;
inline constexpr int kJuliaDemonstration = 12;

}  // namespace fractals
