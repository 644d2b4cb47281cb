/*
 * Draws the main menu from the loaded messages at the precomputed columns, then turns the selected
 * position into a choice number. The window calls count rows and columns from zero, while most
 * positions kept here count from one, hence the subtractions.
 */
#include "frame/main_menu.h"

#include <cstdint>

#include "frame/layout_columns.h"
#include "frame/menu_selection.h"
#include "frame/message_lists.h"
#include "frame/program_state.h"
#include "platform/textwin/write.h"

namespace frame {

namespace {
constexpr int kMenuHeadingRow = 6;
constexpr int kMainMenuFirstItemRow = 9;  // one-based
constexpr int kMainMenuChoices[] = {1, 2, 3, 4, 5};
}  // namespace

int16_t MenuRow = 0;

void ShowTitleRow() { textwin::WriteStringAt(MainWindow, 0, TitleColumn - 1, kTitleAttribute, Message(7)); }

void ShowHelpRows(int row) {
  textwin::WriteStringAt(MainWindow, row - 1, HelpColumn1 - 1, kHelpAttribute, Message(8));
  textwin::WriteStringAt(MainWindow, row, HelpColumn2 - 1, kHelpAttribute, Message(9));
}

void ShowNoticeLine() {
  textwin::WriteStringAt(MainWindow, ScreenRows - 1, NoticeColumn - 1, kNoticeAttribute, kNoticeLine);
}

void ShowMainMenuItems() {
  textwin::WriteStringAt(MainWindow, kMenuHeadingRow, MenuHeadingColumn, kMenuTextAttribute, Message(6));
  MenuRow = kMainMenuFirstItemRow;
  for (MessageRef item : kMainMenuItems) {
    textwin::WriteStringAt(MainWindow, MenuRow - 1, MenuColumn - 1, kMenuTextAttribute, Message(item));
    ++MenuRow;
  }
  // MenuRow is now one past the last item: five items leave it at 14, and the help texts go to
  // one-based rows 15 and 16.
  ShowHelpRows(MenuRow + 1);
}

int MainMenu() {
  ShowTitleRow();
  ShowMainMenuItems();
  ShowNoticeLine();
  const int position = SelectFromMenu(MenuColumn, MenuFirstRow, static_cast<int>(kMainMenuItems.size()), 0);
  // Position 0 gives choice 1; the table needs an entry for each menu item.
  return kMainMenuChoices[position];
}

}  // namespace frame
