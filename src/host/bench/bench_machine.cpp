#include "host/bench/bench_machine.h"

#include "arith/arithmetic_mode.h"
#include "frame/language_file.h"
#include "frame/load_result.h"
#include "frame/program_state.h"
#include "frame/startup_file.h"
#include "platform/fpu/package.h"
#include "platform/graph/graph.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"
#include "platform/textwin/window.h"

namespace bench_support {

namespace {
class AnsweringHost : public pc::HostHooks {
 public:
  void KeyboardPolled() override {}
  // Queues the key itself, so a read after the wait finds one.
  void WaitForKey() override { pc::TheMachine().keyboard.Push({pc::kScanEnter, 13}); }
  void Delay(uint32_t) override {}
};

AnsweringHost g_host;
}  // namespace

void StartProgramMachine(const pc::MachineSettings& settings, pc::HostHooks& host) {
  // The reset comes first, so that the run-time, kit and package start on the new machine.
  pc::ResetMachine(settings, &host);
  runtime::StartRuntime();
  textwin::ResetKit();
  char* no_environment[] = {nullptr};
  fpu::StartPackage(no_environment, &RecordFixup);
  SavedCoprocessorKind = fpu::CoprocessorKind;
  CoprocessorPresent = settings.coprocessor ? 1 : 0;
  ArithmeticMode = settings.coprocessor ? kCoprocessorMode : kEmulationMode;
  frame::GraphicsDriver = graph::EGA;
  frame::GraphicsMode = graph::EGAHI;
  // Highest coordinates, not sizes, of the 640 by 350 EGAHI mode.
  frame::GraphicsMaxX = 639;
  frame::GraphicsMaxY = 349;
}

bool LoadFirstLanguage() {
  StartProgramMachine(pc::MachineSettings{}, g_host);
  if (frame::LoadStartupFile() != frame::kLoaded || frame::LanguageCount < 1) return false;
  frame::SelectedLanguage = 0;
  return frame::LoadLanguageFile() == frame::kLoaded;
}

void StartBenchMachine(bool coprocessor, pc::MachineModel model) {
  UseEmulation();  // puts back the sites of an earlier run
  pc::MachineSettings settings;
  settings.coprocessor = coprocessor;
  settings.model = model;
  StartProgramMachine(settings, g_host);
  frame::MainWindow = textwin::CreateWindow(25, 80, 1, true);  // starts the kit, which measures the screen
  // Must follow CreateWindow, or the sizes would be read before they are measured.
  frame::ScreenRows = static_cast<uint8_t>(textwin::ScreenRows());
  frame::ScreenColumns = static_cast<uint8_t>(textwin::ScreenColumns());
  textwin::ShowWindow(frame::MainWindow, true);
}

}  // namespace bench_support
