/*
 * Sets up a fresh virtual PC and the program's mode and graphics variables for the chosen
 * arithmetic. The machine and runtime come first, then the floating-point package, whose detected
 * kind is saved afterwards.
 */
#include "program_machine.h"

#include "arith/arithmetic_mode.h"
#include "frame/program_state.h"
#include "platform/fpu/package.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"

namespace fractals_bench {

namespace {
class AnsweringHost : public pc::HostHooks {
 public:
  void KeyboardPolled() override {}
  void WaitForKey() override { pc::TheMachine().keyboard.Push({pc::kScanEnter, 13}); }
  void Delay(uint32_t) override {}
};

// Static, because the machine keeps this pointer after StartProgramMachine returns.
AnsweringHost g_host;
}  // namespace

void StartProgramMachine(bool coprocessor) {
  UseEmulation();  // puts back the sites of an earlier run
  pc::MachineSettings settings;
  settings.coprocessor = coprocessor;
  pc::ResetMachine(settings, &g_host);
  runtime::StartRuntime();
  textwin::ResetKit();
  char* no_environment[] = {nullptr};
  fpu::StartPackage(no_environment, &RecordFixup);
  SavedCoprocessorKind = fpu::CoprocessorKind;
  CoprocessorPresent = coprocessor ? 1 : 0;
  ArithmeticMode = coprocessor ? kCoprocessorMode : kEmulationMode;
  frame::GraphicsDriver = 3;
  frame::GraphicsMode = 1;
  // Largest coordinates, not sizes: the screen is 640 by 350 pixels.
  frame::GraphicsMaxX = 639;
  frame::GraphicsMaxY = 349;
}

}  // namespace fractals_bench
