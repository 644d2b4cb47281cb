/*
 * Starts the program step by step and then repeats the main menu until the user leaves. Loading
 * the startup and language files, the memory check, the driver registration and the prerequisites
 * all come before the main window is built. The text-window kit is started early with a throwaway
 * window, because the measured screen size is stored in the shared frame state and later sizes the
 * main window.
 */
#include "spine/program_entry.h"

#include "frame/language_file.h"
#include "frame/language_selection.h"
#include "frame/layout_columns.h"
#include "frame/load_result.h"
#include "frame/main_menu.h"
#include "frame/menu_selection.h"
#include "frame/prerequisites.h"
#include "frame/program_state.h"
#include "frame/startup_errors.h"
#include "frame/startup_file.h"
#include "platform/graph/graphics_driver.h"
#include "platform/runtime/console.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/program_exit.h"
#include "platform/textwin/textwin.h"
#include "spine/menu_targets.h"

namespace spine {

namespace {
constexpr uint32_t kLeastFreeMemory = 64000;
constexpr frame::MessageRef kNotEnoughMemory = 77;
constexpr frame::MessageRef kDriverRefused = 91;
constexpr int kMainMenuFirstRow = 9;

// A 1 x 1 window makes the kit measure the screen.
void StartTextWindowKit() {
  // The probe is neither shown nor made current, so its only use is to start the kit.
  const textwin::TextWindow probe = textwin::CreateWindow(1, 1, 1, false);
  frame::ScreenColumns = static_cast<uint8_t>(textwin::ScreenColumns());
  frame::ScreenRows = static_cast<uint8_t>(textwin::ScreenRows());
  textwin::DeleteWindow(probe, textwin::kNoWindow);
}

void CheckFreeMemory() {
  if (runtime::FreeFarHeapBytes() >= kLeastFreeMemory) return;
  runtime::ClearScreen();
  runtime::PrintFormatted("%lu\n", static_cast<unsigned long>(runtime::FreeFarHeapBytes()));
  runtime::PutString(frame::Message(kNotEnoughMemory));
  // Holds the free byte count and the message on the screen until a key is pressed, as the program
  // then ends.
  runtime::GetKey();
  runtime::ExitProgram(1);
}

void RegisterGraphicsDriver() {
  if (graph::registergraphdriver(graph::EGAVGA_driver) < 0) frame::FailWithMessage(kDriverRefused, 1, true);
}

void BuildMainWindow() {
  // Set before the window is created, because CreateWindow fills the cells with the value entry 1
  // has at that moment. The probe window has already started the kit, so starting it cannot
  // overwrite this entry.
  textwin::SetAttributeEntry(1, 0x07);
  frame::MainWindow = textwin::CreateWindow(frame::ScreenRows, frame::ScreenColumns, 1, true);
  textwin::SetVisibleArea(frame::MainWindow, frame::ScreenRows, frame::ScreenColumns, 0, 0);
  textwin::ShowWindow(frame::MainWindow, true);
  textwin::SetAttributeEntry(1, 0x07);
  textwin::SetAttributeEntry(frame::kMenuTextAttribute, 0x0F);
  textwin::SetAttributeEntry(frame::kHighlightAttribute, 0x04);
  textwin::SetAttributeEntry(frame::kNoticeAttribute, 0x1A);
  textwin::SetAttributeEntry(frame::kHelpAttribute, 0x0C);
  frame::MenuFirstRow = kMainMenuFirstRow;
}

void RunMainLoop() {
  for (;;) {
    // Cleared on each round, so that nothing from the last menu or demonstration stays in the
    // window's cells.
    textwin::ClearWindow(frame::MainWindow);
    if (!RunMenuTarget(frame::MainMenu())) break;
  }
  runtime::ClearScreen();
}
}  // namespace

int ProgramEntry() {
  frame::StartupStatus = frame::LoadStartupFile();
  if (frame::StartupStatus != frame::kLoaded) frame::FailStartupFileLoad(frame::StartupStatus);
  StartTextWindowKit();
  frame::ComputeNoticeColumn();
  frame::SelectLanguage();
  frame::StartupStatus = frame::LoadLanguageFile();
  if (frame::StartupStatus != frame::kLoaded) frame::FailLanguageFileLoad(frame::StartupStatus);
  frame::ComputeLayoutColumns();
  CheckFreeMemory();
  RegisterGraphicsDriver();
  if (!frame::CheckPrerequisites()) return 0;
  BuildMainWindow();
  RunMainLoop();
  textwin::CloseDown(0);
}

}  // namespace spine
