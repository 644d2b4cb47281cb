#pragma once
// The pieces of work a period machine charges (cost_meter.h): the integer
// work of the platform layer and, for each of the two arithmetic paths, the
// floating-point work as the program's compiled statements would do it.
#include <cstddef>
#include <cstdint>

namespace pc {

// Integer work, charged where it happens.
enum class Work : uint8_t {
  kEgaMemoryRead,     // a CPU read of the graphics window, loading the latches
  kEgaMemoryWrite,    // a CPU write of the graphics window
  kEgaPortWrite,      // an OUT to a sequencer or graphics controller port
  kKeyboardPoll,      // kbhit: INT 16h 01h
  kKeyboardRead,      // getch: INT 16h 00h
  kVideoBiosCall,     // an INT 10h service of no more than a few registers
  kPageFlip,          // INT 10h 05h: the display page's start into the CRT controller
  kVideoModeSet,      // INT 10h 00h, its registers; clearing the memory is charged by the word
  kVideoWordFill,     // a word of video memory filled (REP STOSW)
  kVideoWordCopy,     // a word of video memory copied within it (REP MOVSW)
  kBiosGlyph,         // INT 10h 0Eh in a graphics mode: the 8 x 14 glyph's rows into the planes
  kKitCall,           // a call of the text-window kit
  kKitCellWrite,      // a character put into a window's virtual screen
  kKitCellCopy,       // a cell of a virtual screen made, cleared or scrolled in memory
  kKitScreenCell,     // a cell shown on the screen, or saved from or restored to it under a window
  kConsoleCharacter,  // a character of the run-time's console, by direct video
  kGraphCall,         // a call of the graphics library that reaches its driver
  kLineSetup,         // a line's clipping, octant and first address
  kLineStep,          // a pixel step of a line, drawn or left out by the line style
  kSpanSetup,         // a filled span's end bytes and their masks
  kSpanByte,          // a byte of a filled span, the four planes at once
  kPolygonCrossing,   // an edge crossing a scan line of a filled polygon, stepped and sorted
  kFloodSpan,         // a span found by the flood fill, its seeds pushed and popped
  kFloodPixel,        // a pixel the flood fill tests against the border
  kGlyph,             // an 8 x 8 character of the graphics library's font
  kPixel,             // putpixel or getpixel's pixel
  kImageByte,         // a byte of one plane of getimage or putimage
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
