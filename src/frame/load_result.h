#pragma once
// Results of the file loaders of the program.
#include <cstdint>

namespace frame {

inline constexpr int16_t kLoaded = 1;
inline constexpr int16_t kNotValid = 0;
inline constexpr int16_t kNotReadable = -1;
inline constexpr int16_t kNoMemory = -2;

}  // namespace frame
