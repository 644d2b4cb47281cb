// Integer work built with -mgeneral-regs-only, as the emulator is: the
// scanner must pass it.
#include <cstdint>

uint64_t ScanSampleMultiplyHigh(uint64_t a, uint64_t b) {
  return static_cast<uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
}
