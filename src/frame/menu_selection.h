#pragma once
// The selection routine of every text menu: a 50-cell highlight bar with a
// marker, moved with Home, End, Up and Down, confirmed with Enter.
#include "platform/textwin/keys.h"

namespace frame {

// Attribute indices of the menu rows.
inline constexpr int kTitleAttribute = 1;
inline constexpr int kMenuTextAttribute = 2;
inline constexpr int kHighlightAttribute = 16;
inline constexpr int kHelpAttribute = 17;
inline constexpr int kNoticeAttribute = 18;

// Items were written at column `column` - 1 of MainWindow from one-based row
// `first_row` on; returns the 0-based position of the item chosen.
int SelectFromMenu(int column, int first_row, int count, int start);
// Waits for one of the menu keys.
textwin::KeyCode ReadMenuKey();
bool IsMenuKey(textwin::KeyCode code);

}  // namespace frame
