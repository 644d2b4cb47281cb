#include "host/window/window_title.h"

#include "arith/arithmetic_mode.h"

namespace host {

namespace {
constexpr const char* kDash = " \u2014 ";

std::string MachineText(const TitleState& state) {
  const pc::MachineModelInfo& info = pc::MachineModelInfoOf(state.model);
  std::string text(info.computer);
  if (!state.coprocessor_fitted)
    text += " without coprocessor";
  else if (!info.coprocessor.empty())
    text += " with " + std::string(info.coprocessor);
  if (pc::IsPeriodMachine(state.model)) text += " (modelled speed)";
  return text;
}
}  // namespace

std::string WindowTitle(const TitleState& state) {
  std::string title = std::string("fpdemo") + kDash + MachineText(state);
  if (state.arithmetic_mode == kCoprocessorMode) title += std::string(kDash) + "coprocessor";
  if (state.arithmetic_mode == kEmulationMode) title += std::string(kDash) + "emulation";
  if (state.paused) title += std::string(kDash) + "paused, any key resumes";
  return title;
}

}  // namespace host
