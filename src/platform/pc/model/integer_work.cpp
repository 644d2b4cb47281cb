// The platform's integer work.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;

// Estimated instruction counts of the platform's primitives.

using W = Work;
constexpr Term kEgaMemoryRead[] = {{O::kMovRegMem, 1}, {O::kEgaMemoryWait, 1}};
constexpr Term kEgaMemoryWrite[] = {{O::kMovMemReg, 1}, {O::kEgaMemoryWait, 1}};
constexpr Term kEgaPortWrite[] = {{O::kMovRegReg, 1}, {O::kOut, 1}, {O::kEgaPortWait, 1}};
// INT 16h through the run-time's kbhit: the BIOS compares the queue's head
// and tail with interrupts off.
constexpr Term kKeyboardPoll[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 3},
    {O::kPop, 3},       {O::kMovRegMem, 3}, {O::kAluRegReg, 3}, {O::kJumpNotTaken, 2},    {O::kJumpTaken, 1},
};
constexpr Term kKeyboardRead[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 3},
    {O::kPop, 3},       {O::kMovRegMem, 5}, {O::kMovMemReg, 1}, {O::kAluRegReg, 5},       {O::kJumpNotTaken, 3},
    {O::kJumpTaken, 1},
};
// INT 10h: the function table, the BIOS data area, a register or two.
constexpr Term kVideoBiosCall[] = {
    {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 6},      {O::kPop, 6},        {O::kMovRegMem, 6},
    {O::kMovMemReg, 2}, {O::kAluRegReg, 8},       {O::kJumpTaken, 2}, {O::kJumpNotTaken, 4}, {O::kOut, 2},
    {O::kEgaPortWait, 2},
};
// INT 10h 05h: the page's start address into the CRT controller.
constexpr Term kPageFlip[] = {
    {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 6},      {O::kPop, 6},        {O::kMovRegMem, 6},
    {O::kMovMemReg, 3}, {O::kAluRegReg, 10},      {O::kJumpTaken, 2}, {O::kJumpNotTaken, 4}, {O::kOut, 4},
    {O::kEgaPortWait, 4},
};
// INT 10h 00h: the sequencer, CRT controller, graphics and attribute
// registers loaded from the BIOS's tables.
constexpr Term kVideoModeSet[] = {
    {O::kInterrupt, 1},  {O::kInterruptReturn, 1}, {O::kPush, 8},       {O::kPop, 8},         {O::kMovRegMem, 70},
    {O::kMovMemReg, 12}, {O::kAluRegReg, 60},      {O::kJumpTaken, 10}, {O::kJumpNotTaken, 12}, {O::kOut, 60},
    {O::kEgaPortWait, 60},
};
constexpr Term kVideoWordFill[] = {{O::kStringStoreWord, 1}, {O::kEgaMemoryWait, 2}};
// Both words on the EGA's bus: read, then written.
constexpr Term kVideoWordCopy[] = {{O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 4}};
// Beyond the call: the cell's address, then for each of the 14 rows the font
// byte as the bit mask for the ink and its complement for the background,
// each written through the latches with set/reset.
constexpr Term kBiosGlyph[] = {
    {O::kMulWord, 1},     {O::kMovRegMem, 46},   {O::kMovMemReg, 28},   {O::kAluRegReg, 54},
    {O::kJumpTaken, 14},  {O::kJumpNotTaken, 2}, {O::kOut, 34},         {O::kEgaPortWait, 34},
    {O::kEgaMemoryWait, 56},
};
// A far call into the kit: the window looked up, the position clipped.
constexpr Term kKitCall[] = {
    {O::kCallFar, 1},    {O::kReturnFar, 1}, {O::kPush, 5},          {O::kPop, 5},       {O::kMovRegMem, 10},
    {O::kMovMemReg, 2},  {O::kAluRegReg, 10}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
};
// The character loaded, stored with its attribute, the column and count tested.
constexpr Term kKitCellWrite[] = {
    {O::kMovRegMem, 1}, {O::kMovMemReg, 1}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 1}, {O::kJumpTaken, 1},
};
// A word of REP MOVSW or REP STOSW in main memory.
constexpr Term kKitCellCopy[] = {{O::kStringMoveWord, 1}};
// The cell's owner looked up and tested, the word moved across the EGA's bus.
constexpr Term kKitScreenCell[] = {
    {O::kMovRegMem, 1}, {O::kAluRegReg, 1}, {O::kJumpNotTaken, 1}, {O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 2},
};
// Direct video output of the run-time's console: the character and attribute
// at the cursor, the cursor advanced.
constexpr Term kConsoleCharacter[] = {
    {O::kCallNear, 1},   {O::kReturnNear, 1}, {O::kMovRegMem, 3},    {O::kMovMemReg, 2}, {O::kAluRegReg, 6},
    {O::kJumpNotTaken, 4}, {O::kJumpTaken, 1}, {O::kEgaMemoryWait, 2},
};
// A far call into the graphics library and on through the driver's table.
constexpr Term kGraphCall[] = {
    {O::kCallFar, 2},   {O::kReturnFar, 2}, {O::kPush, 8},        {O::kPop, 8},          {O::kMovRegMem, 12},
    {O::kMovMemReg, 4}, {O::kAluRegReg, 12}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
};
// Clipping, the octant and the error terms, the first address, the write
// mode, set/reset and bit mask registers.
constexpr Term kLineSetup[] = {
    {O::kMovRegReg, 10}, {O::kMovRegMem, 10}, {O::kMovMemReg, 6}, {O::kAluRegReg, 40}, {O::kShiftByCount, 2},
    {O::kJumpNotTaken, 16}, {O::kJumpTaken, 4}, {O::kOut, 6},     {O::kEgaPortWait, 6},
};
// One pixel of a line: the bit mask, the byte read into the latches and
// written, the error term and the line style's pattern, the mask rotated.
constexpr Term kLineStep[] = {
    {O::kOut, 1},       {O::kEgaPortWait, 1}, {O::kAluMemReg, 1},    {O::kEgaMemoryWait, 2},
    {O::kAluRegReg, 4}, {O::kShiftOne, 2},    {O::kJumpNotTaken, 2}, {O::kJumpTaken, 1},
};
// A horizontal span: its end bytes and their masks, written through the latches.
constexpr Term kSpanSetup[] = {
    {O::kMovRegMem, 6},  {O::kMovMemReg, 2}, {O::kAluRegReg, 16}, {O::kShiftByCount, 2}, {O::kJumpNotTaken, 6},
    {O::kJumpTaken, 2},  {O::kOut, 4},       {O::kEgaPortWait, 4}, {O::kEgaMemoryWait, 4},
};
constexpr Term kSpanByte[] = {{O::kStringStoreWord, 1}, {O::kEgaMemoryWait, 1}};
// The edge's x advanced by its slope's whole and fractional parts, and put in
// order among the row's crossings.
constexpr Term kPolygonCrossing[] = {
    {O::kMovRegMem, 3}, {O::kMovMemReg, 2}, {O::kAluRegReg, 4}, {O::kAluRegMem, 2}, {O::kJumpNotTaken, 3},
    {O::kJumpTaken, 1},
};
// A span of the flood fill: its seeds pushed and popped, the lines above and
// below looked at.
constexpr Term kFloodSpan[] = {
    {O::kMovRegMem, 12}, {O::kMovMemReg, 8}, {O::kAluRegReg, 30}, {O::kJumpNotTaken, 12}, {O::kJumpTaken, 6},
    {O::kPush, 4},       {O::kPop, 4},       {O::kOut, 4},        {O::kEgaPortWait, 4},   {O::kEgaMemoryWait, 6},
};
// A pixel tested for the border: the mask shifted, the colour compared, a
// byte read in read mode 1 every eight pixels.
constexpr Term kFloodPixel[] = {
    {O::kShiftOne, 1},  {O::kAluRegReg, 2},  {O::kJumpNotTaken, 1}, {O::kMovRegMem, 0.125},
    {O::kEgaMemoryWait, 0.125},
};
// An 8 x 8 character of the default font: eight rows of a font byte shifted
// to the pixel and written into two screen bytes through the bit mask.
constexpr Term kGlyph[] = {
    {O::kMovRegMem, 14}, {O::kAluRegReg, 34}, {O::kShiftByCount, 9}, {O::kJumpNotTaken, 4}, {O::kJumpTaken, 9},
    {O::kOut, 16},       {O::kEgaPortWait, 16}, {O::kAluMemReg, 16}, {O::kEgaMemoryWait, 32},
};
// putpixel or getpixel: the address, the registers, the byte.
constexpr Term kPixel[] = {
    {O::kMovRegReg, 2},  {O::kMovRegMem, 4},  {O::kAluRegReg, 8},    {O::kShiftByCount, 2}, {O::kJumpNotTaken, 3},
    {O::kOut, 4},        {O::kEgaPortWait, 4}, {O::kAluMemReg, 1},   {O::kEgaMemoryWait, 2},
};
// getimage or putimage: a byte of one plane moved, with putimage's operation.
constexpr Term kImageByte[] = {{O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 1}, {O::kAluRegReg, 1}};

constexpr WorkRecipe kWorkRecipes[kWorkCount] = {
    {W::kEgaMemoryRead, kEgaMemoryRead},     {W::kEgaMemoryWrite, kEgaMemoryWrite},
    {W::kEgaPortWrite, kEgaPortWrite},       {W::kKeyboardPoll, kKeyboardPoll},
    {W::kKeyboardRead, kKeyboardRead},       {W::kVideoBiosCall, kVideoBiosCall},
    {W::kPageFlip, kPageFlip},               {W::kVideoModeSet, kVideoModeSet},
    {W::kVideoWordFill, kVideoWordFill},     {W::kVideoWordCopy, kVideoWordCopy},
    {W::kBiosGlyph, kBiosGlyph},             {W::kKitCall, kKitCall},
    {W::kKitCellWrite, kKitCellWrite},       {W::kKitCellCopy, kKitCellCopy},
    {W::kKitScreenCell, kKitScreenCell},     {W::kConsoleCharacter, kConsoleCharacter},
    {W::kGraphCall, kGraphCall},             {W::kLineSetup, kLineSetup},
    {W::kLineStep, kLineStep},               {W::kSpanSetup, kSpanSetup},
    {W::kSpanByte, kSpanByte},               {W::kPolygonCrossing, kPolygonCrossing},
    {W::kFloodSpan, kFloodSpan},             {W::kFloodPixel, kFloodPixel},
    {W::kGlyph, kGlyph},                     {W::kPixel, kPixel},
    {W::kImageByte, kImageByte},
};

static_assert(InEnumOrder(kWorkRecipes, &WorkRecipe::work));

}  // namespace

std::span<const WorkRecipe> WorkRecipes() { return kWorkRecipes; }

}  // namespace pc::model
