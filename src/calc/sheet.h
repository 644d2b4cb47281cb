#pragma once
// SheetWindow: the spreadsheet frame, and on its last row the mode banners
// and the closing prompt.
namespace calc {

void DrawSheet();
// The calculation screen made ready: its attributes, its windows (none
// shown) and the sheet drawn.
void OpenCalcScreen();
// The last row of SheetWindow.
int SheetBannerRow();
void ShowCoprocessorSheetBanner();
void ShowEmulationSheetBanner();

}  // namespace calc
