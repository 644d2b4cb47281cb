#pragma once
// The video BIOS services the program uses, on the machine's adapter.
#include <cstdint>

namespace pc {

inline constexpr uint8_t kTextMode = 0x03;
inline constexpr uint8_t kEgaHighMode = 0x10;  // 640 x 350, 16 colours
inline constexpr uint32_t kEgaHighPageSize = 0x8000;
inline constexpr int kEgaHighBytesPerLine = 80;
inline constexpr int kEgaHighHeight = 350;

// Service 00h; bit 7 of the mode keeps the screen contents.
void SetVideoMode(uint8_t mode);
// Service 0Fh: the mode recorded in the BIOS data area.
uint8_t GetVideoMode();
// Service 05h.
void SetDisplayPage(uint8_t page);
uint8_t DisplayPage();
// Services 06h and 07h: with 0 lines the window is cleared. In graphics
// modes the attribute is the fill colour and rows are 14-pixel cells.
void ScrollUp(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom, uint8_t right);
void ScrollDown(uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom, uint8_t right);
// Service 02h.
void SetCursorPosition(uint8_t row, uint8_t column);
// Service 01h: start line bit 5 set hides the cursor.
void SetCursorShape(uint8_t start_line, uint8_t end_line);
// Service 0Eh: teletype output at the cursor; in graphics modes the glyph is
// drawn from the 8 x 14 set in `colour` (exclusive-or when bit 7 is set).
void TeletypeOutput(uint8_t character, uint8_t colour);
// Service 1000h: register 0-15 a palette register, 16 the border.
void SetPaletteRegister(uint8_t index, uint8_t value);
// Service 1002h: 16 palette registers followed by the border.
void SetAllPaletteRegisters(const uint8_t registers[17]);
// Service 1012h: `count` colour registers from `first`, three 6-bit levels each.
void SetColourRegisters(int first, int count, const uint8_t* levels);

struct CharacterSet {
  const uint8_t* glyphs;  // 256 glyphs of `height` bytes, bit 7 leftmost
  int height;
};
// Service 1130h: BH 2 the 8 x 14 set, 3 the 8 x 8 set, 6 the 8 x 16 set.
CharacterSet GetCharacterSet(uint8_t selector);

}  // namespace pc
