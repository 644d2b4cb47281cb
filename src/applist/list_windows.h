#pragma once
// The viewer's three framed windows: two title rows, the list and the key help.
#include "platform/textwin/window.h"

namespace applist {

// Attribute indices of the viewer.
inline constexpr int kListTextAttribute = 8;
inline constexpr int kListHighlightAttribute = 5;
inline constexpr int kFrameAttribute = 1;
inline constexpr int kPanelTextAttribute = 2;

// Width of the three windows and rows of the list window.
extern int ListWidth;
extern int ListHeight;

extern textwin::TextWindow ListTitleWindow;
extern textwin::TextWindow ListHelpWindow;
extern textwin::TextWindow ListWindow;

void BuildListWindows();
void DeleteListWindows();

}  // namespace applist
