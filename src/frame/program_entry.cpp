/*
 * Takes the program from start to exit: load the start-up file, pick a language, load its texts,
 * check memory, driver and hardware, then loop over the main menu. The order matters. The checks
 * from CheckFreeMemory on report through Message and so follow the language file, and
 * BuildMainWindow uses the screen size measured by StartTextWindowKit.
 */
#include "frame/program_entry.h"

#include "frame/language_file.h"
#include "frame/language_selection.h"
#include "frame/layout_columns.h"
#include "frame/load_result.h"
#include "frame/main_menu.h"
#include "frame/menu_selection.h"
#include "frame/menu_targets.h"
#include "frame/prerequisites.h"
#include "frame/program_state.h"
#include "frame/startup_errors.h"
#include "frame/startup_file.h"
#include "platform/graph/graphics_driver.h"
#include "platform/runtime/console.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/program_exit.h"
#include "platform/textwin/textwin.h"

namespace frame {

namespace {
constexpr uint32_t kLeastFreeMemory = 64000;
constexpr MessageRef kNotEnoughMemory = 77;
constexpr MessageRef kDriverRefused = 91;
constexpr int kMainMenuFirstRow = 9;

// A 1 x 1 window makes the kit measure the screen.
void StartTextWindowKit() {
  // The probe lives just long enough for the size to be read and is deleted before the main window
  // is made.
  const textwin::TextWindow probe = textwin::CreateWindow(1, 1, 1, false);
  ScreenColumns = static_cast<uint8_t>(textwin::ScreenColumns());
  ScreenRows = static_cast<uint8_t>(textwin::ScreenRows());
  textwin::DeleteWindow(probe, textwin::kNoWindow);
}

void CheckFreeMemory() {
  // Exactly 64000 free bytes pass; with 63999 the figure is printed, a key is awaited and the
  // program ends with status 1.
  if (runtime::FreeFarHeapBytes() >= kLeastFreeMemory) return;
  runtime::ClearScreen();
  runtime::PrintFormatted("%lu\n", static_cast<unsigned long>(runtime::FreeFarHeapBytes()));
  runtime::PutString(Message(kNotEnoughMemory));
  runtime::GetKey();
  runtime::ExitProgram(1);
}

void RegisterGraphicsDriver() {
  // A negative result means refusal. Registration has to come before initgraph, which can then use
  // the linked-in driver instead of loading a driver file.
  if (graph::registergraphdriver(graph::EGAVGA_driver) < 0) FailWithMessage(kDriverRefused, 1, true);
}

void BuildMainWindow() {
  textwin::SetAttributeEntry(1, 0x07);
  MainWindow = textwin::CreateWindow(ScreenRows, ScreenColumns, 1, true);
  textwin::SetVisibleArea(MainWindow, ScreenRows, ScreenColumns, 0, 0);
  textwin::ShowWindow(MainWindow, true);
  textwin::SetAttributeEntry(1, 0x07);
  textwin::SetAttributeEntry(kMenuTextAttribute, 0x0F);
  textwin::SetAttributeEntry(kHighlightAttribute, 0x04);
  textwin::SetAttributeEntry(kNoticeAttribute, 0x1A);
  textwin::SetAttributeEntry(kHelpAttribute, 0x0C);
  MenuFirstRow = kMainMenuFirstRow;
}

void RunMainLoop() {
  for (;;) {
    // Each round clears what the last target left in the window. Choice 5 makes RunMenuTarget
    // return false and ends the loop; choice 3 returns true at once, so the menu simply comes
    // back.
    textwin::ClearWindow(MainWindow);
    if (!RunMenuTarget(MainMenu())) break;
  }
  runtime::ClearScreen();
}
}  // namespace

int ProgramEntry() {
  StartupStatus = LoadStartupFile();
  if (StartupStatus != kLoaded) FailStartupFileLoad(StartupStatus);
  StartTextWindowKit();
  ComputeNoticeColumn();
  SelectLanguage();
  StartupStatus = LoadLanguageFile();
  if (StartupStatus != kLoaded) FailLanguageFileLoad(StartupStatus);
  ComputeLayoutColumns();
  CheckFreeMemory();
  RegisterGraphicsDriver();
  if (!CheckPrerequisites()) return 0;
  BuildMainWindow();
  RunMainLoop();
  textwin::CloseDown(0);
}

}  // namespace frame
