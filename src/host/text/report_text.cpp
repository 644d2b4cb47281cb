#include "host/text/report_text.h"

namespace host {

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      quoted += Format("\\u%04x", static_cast<unsigned>(c));
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

std::string ModelledMachineName(pc::MachineModel model) {
  const pc::MachineModelInfo& machine = pc::MachineModelInfoOf(model);
  return std::string(machine.computer) + " with " + std::string(machine.coprocessor) + " (--machine " +
         std::string(machine.name) + ")";
}

}  // namespace host
