#pragma once
// Browsing the lines in the list window, one highlighted line at a time.
namespace applist {

// Index of the line on the window's first row, the highlighted window row,
// and the highest first line (negative when the lines do not fill the window).
extern int ListTop;
extern int ListRow;
extern int ListMaxTop;

// Until Escape.
void BrowseList();
void ShowPage(int first);
void WriteLine(int line, int row);
void SetRowColour(int row, int attribute);

}  // namespace applist
