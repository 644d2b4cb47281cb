// APPLLST.TXT through the whole viewer: loading, the line splitter and a
// browse over every key the viewer knows, on a fresh text screen and kit
// for each input.
#include <cstdint>
#include <cstdlib>

#include "applist/applications_list.h"
#include "applist/list_file.h"
#include "frame/load_result.h"
#include "frame/program_state.h"
#include "platform/pc/host_hooks.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/heap.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"
#include "platform/textwin/window.h"
#include "scratch_dir.h"

namespace {
// The full-screen window the viewer draws over, as start-up leaves it.
void BuildMainWindow() {
  frame::MainWindow = textwin::CreateWindow(25, 80, 1, true);
  frame::ScreenRows = static_cast<uint8_t>(textwin::ScreenRows());
  frame::ScreenColumns = static_cast<uint8_t>(textwin::ScreenColumns());
  textwin::SetVisibleArea(frame::MainWindow, frame::ScreenRows, frame::ScreenColumns, 0, 0);
  textwin::ShowWindow(frame::MainWindow, true);
}

// Every key of the viewer, scrolling past the bottom row of a long list and
// back past its top row; on a short list the same keys meet its last line.
void QueueBrowseKeys() {
  pc::Keyboard& keyboard = pc::TheMachine().keyboard;
  keyboard.Clear();
  auto press = [&](uint8_t scan_code, int times) {
    for (int i = 0; i < times; ++i) keyboard.Push(pc::KeyStroke{scan_code, 0});
  };
  press(pc::kScanDown, 17);
  press(pc::kScanPgDn, 1);
  press(pc::kScanCtrlEnd, 1);
  press(pc::kScanEnd, 1);
  press(pc::kScanDown, 1);
  press(pc::kScanPgUp, 1);
  press(pc::kScanUp, 2);
  press(pc::kScanCtrlHome, 1);
  press(pc::kScanHome, 1);
  press(pc::kScanUp, 1);
  keyboard.Push(pc::KeyStroke{pc::kScanEscape, 27});
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(applist::kListFileName, data, size);
  pc::SetVideoMode(pc::kTextMode);
  runtime::StartRuntime();
  textwin::ResetKit();
  BuildMainWindow();
  QueueBrowseKeys();
  try {
    fuzz::ScratchDirectoryScope scope;
    applist::ShowApplicationsList();
    // Escape was the last key: the viewer must have read every key before it.
    if (!pc::TheMachine().keyboard.Empty()) std::abort();
  } catch (const pc::ProgramExit& exit) {
    // The file is readable, so only a list without lines or memory ends the program.
    if (exit.status != static_cast<uint8_t>(frame::kNoMemory)) std::abort();
    applist::ReleaseApplicationsList();
  }
  if (runtime::FarHeapBytesInUse() != 0) std::abort();
  textwin::ResetKit();
  return 0;
}
