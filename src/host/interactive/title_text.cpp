#include "host/interactive/title_text.h"

#include <cstdio>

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

// M:SS, or H:MM:SS from an hour on.
std::string StopwatchText(int64_t seconds) {
  char text[32];
  if (seconds < 3600) {
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  }
  return text;
}
}  // namespace

std::string TitleText(const TitleState& state) {
  std::string title = std::string("fpdemo") + kSeparator + MachineText(state);
  if (state.arithmetic_mode == kCoprocessorMode) title += std::string(kSeparator) + "coprocessor";
  if (state.arithmetic_mode == kEmulationMode) title += std::string(kSeparator) + "emulation";
  if (state.stopwatch_seconds) title += std::string(kSeparator) + "stopwatch " + StopwatchText(*state.stopwatch_seconds);
  if (state.paused) title += std::string(kSeparator) + "paused, any key resumes";
  return title;
}

}  // namespace host
