#include "host/interactive/title_text.h"

#include "arith/arithmetic_mode.h"

namespace host {

namespace {
// Plain ASCII: a window's title may reach the display through the C
// library's locale, which is the "C" locale here.
constexpr const char* kSeparator = " - ";

std::string MachineText(const TitleState& state) {
  const pc::MachineModelInfo& info = pc::MachineModelInfoOf(state.model);
  std::string text(info.computer);
  if (!state.coprocessor_fitted) {
    text += " without coprocessor";
  } else if (!info.coprocessor.empty()) {
    text += " with " + std::string(info.coprocessor);
  }
  if (pc::IsPeriodMachine(state.model)) text += " (modelled speed)";
  return text;
}
}  // namespace

std::string TitleText(const TitleState& state) {
  std::string title = std::string("fpdemo") + kSeparator + MachineText(state);
  if (state.arithmetic_mode == kCoprocessorMode) title += std::string(kSeparator) + "coprocessor";
  if (state.arithmetic_mode == kEmulationMode) title += std::string(kSeparator) + "emulation";
  if (state.paused) title += std::string(kSeparator) + "paused, any key resumes";
  return title;
}

}  // namespace host
