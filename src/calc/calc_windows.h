#pragma once
// The five windows of the calculation screen, drawn to look like a
// spreadsheet, and the attribute entries they are written in. They live
// from entry to exit of the calculation menu.
#include <cstdint>

#include "arith/timed_run.h"
#include "platform/textwin/window.h"

namespace calc {

inline constexpr textwin::AttributeIndex kPlainAttribute = 1;
inline constexpr textwin::AttributeIndex kSheetFrameAttribute = 19;
inline constexpr textwin::AttributeIndex kSheetHeaderAttribute = 20;
inline constexpr textwin::AttributeIndex kDescriptionFrameAttribute = 21;
inline constexpr textwin::AttributeIndex kCoprocessorAttribute = 24;
inline constexpr textwin::AttributeIndex kEmulationAttribute = 25;

// Size of SheetWindow: ScreenRows - 3 by ScreenColumns.
extern int SheetRows;
extern int SheetCols;

extern textwin::TextWindow SheetWindow;
extern textwin::TextWindow WorkWindow;
extern textwin::TextWindow DescriptionWindow;
extern textwin::TextWindow EmulationTimeBox;
extern textwin::TextWindow CoprocessorTimeBox;

// Attribute of the running value: emulation while the emulated run goes,
// coprocessor during the second run.
extern int16_t ValueColour;

// The attribute entries of the calculation screen.
void SetCalcAttributes();
// Takes the sheet size from the screen, creates and places the five windows
// (none shown).
void CreateCalcWindows();
void DeleteCalcWindows();
// SheetWindow and WorkWindow shown, as a calculation runs in them.
void ShowRunWindows();

}  // namespace calc
