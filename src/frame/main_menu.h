#pragma once
// The main menu and the frame rows every text menu shares: the title row,
// the two help rows and the notice line, all in MainWindow.
#include <cstdint>

namespace frame {

// One-based row at which a menu writes its next item; stepped once per item.
extern int16_t MenuRow;

// Draws the main menu and returns the choice, 1 to 5.
int MainMenu();
void ShowTitleRow();
// Help rows at rows `row` - 1 and `row`: pass the one-based row below the
// last item plus one.
void ShowHelpRows(int row);
void ShowNoticeLine();
void ShowMainMenuItems();

}  // namespace frame
