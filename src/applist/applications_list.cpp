/*
 * Runs the list viewer from loading to cleanup: the window sizes are set first, then the text is
 * read and split, the windows are built, and BrowseList keeps control until Escape. A failed load
 * or split ends in FailList, which does not return, so the steps after it can rely on a filled
 * LineTable.
 */
#include "applist/applications_list.h"

#include <cstdint>

#include "applist/list_browser.h"
#include "applist/list_file.h"
#include "applist/list_windows.h"
#include "frame/load_result.h"
#include "frame/main_menu.h"
#include "frame/program_state.h"
#include "frame/startup_errors.h"

namespace applist {

namespace {
constexpr frame::MessageRef kListNotReadable = 18;
constexpr frame::MessageRef kListNoMemory = 19;

// The program ends from here, without closing the text-window kit.
[[noreturn]] void FailList(frame::MessageRef message, int16_t status) {
  frame::FailWithMessage(message, status, false);
}
}  // namespace

void ShowApplicationsList() {
  // BuildListWindows and BrowseList read both sizes; a screen of 80 by 25 gives 78 columns and 16
  // rows.
  ListWidth = frame::ScreenColumns - 2;
  ListHeight = frame::ScreenRows - 9;
  frame::StartupStatus = LoadApplicationsList();
  if (frame::StartupStatus == frame::kNotReadable) FailList(kListNotReadable, frame::kNotReadable);
  if (frame::StartupStatus == frame::kNoMemory) FailList(kListNoMemory, frame::kNoMemory);
  if (SplitLines() == frame::kNoMemory) FailList(kListNoMemory, frame::kNoMemory);
  BuildListWindows();
  frame::ShowTitleRow();
  frame::ShowNoticeLine();
  BrowseList();
  // LineTable points into the loaded text, so both are released only after browsing has ended.
  ReleaseApplicationsList();
  DeleteListWindows();
}

}  // namespace applist
