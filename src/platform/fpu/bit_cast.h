#pragma once
// The bits of a value as another type of the same size, also at compile
// time: std::bit_cast, which not every C++ library of a target offers yet.
#include <type_traits>

namespace fpu {

template <class To, class From>
constexpr To BitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "BitCast needs types of the same size");
  static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
  return __builtin_bit_cast(To, from);
}

}  // namespace fpu
