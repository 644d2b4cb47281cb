#pragma once
// A non-local return: RunWithReturnPoint runs `body`; JumpToReturnPoint,
// called anywhere inside it, abandons everything called since and makes the
// innermost RunWithReturnPoint return the value given (0 is given as 1,
// so a jump is never mistaken for a normal return).
#include <utility>

namespace runtime {

struct NonLocalReturn {
  int value;
};

[[noreturn]] void JumpToReturnPoint(int value);

// 0 when `body` returns normally, else the value of the jump (never 0).
template <typename Body>
int RunWithReturnPoint(Body&& body) {
  try {
    std::forward<Body>(body)();
    return 0;
  } catch (const NonLocalReturn& jump) {
    return jump.value;
  }
}

}  // namespace runtime
