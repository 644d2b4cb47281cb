#include "calc/calc_windows.h"

#include <array>

#include "frame/program_state.h"
#include "platform/textwin/attributes.h"

namespace calc {

int SheetRows = 0;
int SheetCols = 0;

textwin::TextWindow SheetWindow;
textwin::TextWindow WorkWindow;
textwin::TextWindow DescriptionWindow;
textwin::TextWindow EmulationTimeBox;
textwin::TextWindow CoprocessorTimeBox;

int16_t ValueColour = kEmulationAttribute;

namespace {

constexpr int kDescriptionRows = 15, kDescriptionColumns = 40;
constexpr int kTimeBoxRows = 5, kTimeBoxColumns = 25;

// Single line: horizontal, vertical, top-left, top-right, bottom-right, bottom-left.
constexpr std::array<uint8_t, 6> kDescriptionFrame{0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0};

// Makes the full window visible from its origin before placing it; make_current goes straight to
// CreateWindow.
textwin::TextWindow MakeWindow(int rows, int columns, int screen_row, int screen_column, bool make_current) {
  const textwin::TextWindow window = textwin::CreateWindow(rows, columns, kPlainAttribute, make_current);
  textwin::SetVisibleArea(window, rows, columns, 0, 0);
  textwin::PlaceWindow(window, screen_row, screen_column);
  return window;
}

}  // namespace

void SetCalcAttributes() {
  textwin::SetAttributeEntry(kSheetFrameAttribute, textwin::AttributeByte(2, 0));
  textwin::SetAttributeEntry(kSheetHeaderAttribute, textwin::AttributeByte(0, 3));
  textwin::SetAttributeEntry(kDescriptionFrameAttribute, textwin::AttributeByte(3, 0));
  textwin::SetAttributeEntry(kCoprocessorAttribute, textwin::AttributeByte(2, 0));
  textwin::SetAttributeEntry(kEmulationAttribute, textwin::AttributeByte(4, 0));
}

void CreateCalcWindows() {
  SheetRows = frame::ScreenRows - 3;
  SheetCols = frame::ScreenColumns;
  SheetWindow = MakeWindow(SheetRows, SheetCols, 2, 0, true);
  // On a 25 x 80 screen this covers screen rows 3 to 20 and columns 4 to 78, which leaves the
  // sheet's header row, its four columns of row numbers and its right frame line uncovered.
  WorkWindow = MakeWindow(frame::ScreenRows - 7, frame::ScreenColumns - 5, 3, 4, true);
  DescriptionWindow = MakeWindow(kDescriptionRows, kDescriptionColumns, 6, 35, false);
  textwin::SetFrame(DescriptionWindow, kDescriptionFrameAttribute, kDescriptionFrame);
  // Takes rows 16 to 20, below the emulation box on rows 10 to 14; both end at column 29, left of
  // the description window at 35.
  CoprocessorTimeBox = MakeWindow(kTimeBoxRows, kTimeBoxColumns, 16, 5, false);
  EmulationTimeBox = MakeWindow(kTimeBoxRows, kTimeBoxColumns, 10, 5, false);
}

void ShowRunWindows() {
  textwin::ShowWindow(SheetWindow, true);
  textwin::ShowWindow(WorkWindow, true);
}

void DeleteCalcWindows() {
  // The loop holds pointers so that the globals themselves are reset.
  for (textwin::TextWindow* window :
       {&DescriptionWindow, &WorkWindow, &SheetWindow, &CoprocessorTimeBox, &EmulationTimeBox}) {
    textwin::DeleteWindow(*window, frame::MainWindow);
    *window = textwin::kNoWindow;
  }
}

}  // namespace calc
