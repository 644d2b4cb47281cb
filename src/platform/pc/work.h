#pragma once
// The pieces of work a period machine charges (cost_meter.h): the integer
// work of the platform layer and, for each of the two arithmetic paths, the
// floating-point work as the program's compiled statements would do it.
#include <cstddef>
#include <cstdint>

namespace pc {

// Integer work, charged where it happens.
enum class Work : uint8_t {
  // The EGA adapter: one CPU access of the graphics window, one register write.
  kEgaMemoryRead,
  kEgaMemoryWrite,
  kEgaPortWrite,
  // BIOS services: keyboard status (INT 16h 01h) and read (00h), a video
  // BIOS call, showing a display page, setting a video mode.
  kKeyboardPoll,
  kKeyboardRead,
  kVideoBiosCall,
  kPageFlip,
  kVideoModeSet,  // the registers only; clearing the memory is charged by the word
  // A word of video memory filled (REP STOSW) or copied to or from it (REP MOVSW).
  kVideoWordFill,
  kVideoWordCopy,
  // The text-window kit: one call, one cell written, one cell moved
  // (save-under, scrolling, showing a window).
  kKitCall,
  kKitCellWrite,
  kKitCellCopy,
  // The run-time: one console character written to the screen.
  kConsoleCharacter,
  // The graphics library: one call, a line's set-up and each of its pixels,
  // a filled span's set-up and each of its bytes, a flood-fill span found
  // and each pixel it tests, one 8 x 8 glyph, one pixel read or written, one
  // image byte per plane.
  kGraphCall,
  kLineSetup,
  kLineStep,
  kSpanSetup,
  kSpanByte,
  kFloodSpan,
  kFloodPixel,
  kGlyph,
  kPixel,
  kImageByte,
  kCount
};

// Floating-point work of program code, each as a 1988 C compiler emits it.
enum class FloatWork : uint8_t {
  kLoadFloat32,  // fld m32
  kLoadFloat64,  // fld m64
  kLoadInt16,    // fild m16
  kLoadInt32,
  kLoadInt64,
  kStoreFloat32,  // fstp m32
  kStoreFloat64,
  kRoundToInt16,  // fistp
  kRoundToInt32,
  kRoundToInt64,
  kTruncToInt16,  // C's cast: the control word set to chop around fistp
  kTruncToInt32,
  kTruncToInt64,
  kAdd,
  kSub,
  kMul,
  kDiv,
  kNegate,
  kAbs,
  kCompare,  // fcomp, fstsw, sahf
  // Library functions, each as a whole: the call, its checks and its
  // instructions, without the load of the argument and the store of the result.
  kSqrt,
  kSin,
  kCos,
  kAtan,
  kPow,
  kExp,
  kLog,
  kFormat,  // one %f conversion of printf
  kCount
};

// The two ways floating-point work runs: on the coprocessor, or through the
// emulator's interrupts.
enum class FloatPath : uint8_t { kCoprocessor, kEmulator };

inline constexpr size_t kWorkCount = static_cast<size_t>(Work::kCount);
inline constexpr size_t kFloatWorkCount = static_cast<size_t>(FloatWork::kCount);
// The meter's cost slots: the integer work, then the floating-point work of
// the coprocessor path, then that of the emulator path.
inline constexpr size_t kCostSlotCount = kWorkCount + 2 * kFloatWorkCount;

constexpr size_t CostSlot(Work work) { return static_cast<size_t>(work); }
constexpr size_t CostSlot(FloatPath path, FloatWork work) {
  return kWorkCount + static_cast<size_t>(path) * kFloatWorkCount + static_cast<size_t>(work);
}

}  // namespace pc
