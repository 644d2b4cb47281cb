/*
 * Decides whether the program may go on: the display is tested first, then the coprocessor, and
 * the findings are left in the program-wide state. A refused display ends the checks after a key.
 * The notices are looked up with Message, so the language file must be loaded before
 * CheckPrerequisites runs.
 */
#include "frame/prerequisites.h"

#include "arith/arithmetic_mode.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "gkit/font_slots.h"
#include "platform/fpu/package.h"
#include "platform/graph/graph.h"
#include "platform/graph/graphics_driver.h"
#include "platform/pc/machine.h"
#include "platform/runtime/console.h"
#include "platform/textwin/keys.h"

namespace frame {

namespace {
constexpr MessageRef kDisplayRefused = 28;
constexpr MessageRef kNoCoprocessor = 29;
constexpr MessageRef kCoprocessorInstalled = 58;

void ShowMessage(MessageRef message) {
  runtime::ClearScreen();
  runtime::PutString(Message(message));
}

bool DisplayAccepted() {
  int driver = 0, mode = 0;
  graph::detectgraph(&driver, &mode);
  // Stored even when the display is refused; CheckPrerequisites overwrites both once it is
  // accepted.
  GraphicsDriver = static_cast<int16_t>(driver);
  GraphicsMode = static_cast<int16_t>(mode);
  return (driver == graph::EGA && mode == graph::EGAHI) || (driver == graph::VGA && mode == graph::VGAHI);
}

// Enter goes on, Escape ends; every other key is ignored.
bool EnterRatherThanEscape() {
  for (;;) {
    switch (textwin::ReadKey()) {
      case textwin::kKeyEnter: return true;
      case textwin::kKeyEscape: return false;
      default: break;
    }
  }
}

bool CoprocessorAccepted() {
  if (pc::TheMachine().EquipmentReportsCoprocessor()) {
    CoprocessorPresent = 1;
    ShowMessage(kCoprocessorInstalled);
    textwin::ReadKey();
    return true;
  }
  CoprocessorPresent = 0;
  ShowMessage(kNoCoprocessor);
  return EnterRatherThanEscape();
}
}  // namespace

bool CheckPrerequisites() {
  if (!DisplayAccepted()) {
    ShowMessage(kDisplayRefused);
    runtime::GetKey();
    return false;
  }
  // A VGA adapter that passed is set to EGAHI too, so the 640 x 350 bounds below hold for both
  // adapters.
  GraphicsDriver = graph::EGA;
  GraphicsMode = graph::EGAHI;
  GraphicsMinX = 0;
  GraphicsMaxX = 639;
  GraphicsMinY = 0;
  GraphicsMaxY = 349;
  SavedCoprocessorKind = fpu::CoprocessorKind;
  if (!CoprocessorAccepted()) return false;
  // CoprocessorAccepted has just set CoprocessorPresent, so this choice must follow it; after
  // Escape ArithmeticMode is left as it was.
  ArithmeticMode = CoprocessorPresent ? kCoprocessorMode : kEmulationMode;
  gkit::AnyFontLoaded();
  char font_name[] = "EGA8X14";
  gkit::LoadFont(0, font_name);
  return true;
}

}  // namespace frame
