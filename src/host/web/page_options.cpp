#include "host/web/page_options.h"

#include <optional>

namespace host {

namespace {
struct Parameter {
  std::string_view name, value;
};

Parameter Split(std::string_view pair) {
  const std::size_t equals = pair.find('=');
  if (equals == std::string_view::npos) return {pair, {}};
  return {pair.substr(0, equals), pair.substr(equals + 1)};
}

std::string PeriodMachineNames() {
  std::string names;
  for (const pc::MachineModelInfo& info : pc::MachineModels()) {
    if (!pc::IsPeriodMachine(info.model)) continue;
    names += (names.empty() ? "" : ", ") + std::string(info.name);
  }
  return names;
}
}  // namespace

bool ReadPageOptions(std::string_view query, pc::MachineSettings& settings, std::string& error) {
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const Parameter parameter = Split(query.substr(0, end));
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (parameter.name == "no-fpu") {
      settings.coprocessor = false;
    } else if (parameter.name == "machine") {
      const std::optional<pc::MachineModel> model = pc::MachineModelNamed(parameter.value);
      if (!model || !pc::IsPeriodMachine(*model)) {
        error = "?machine= takes one of " + PeriodMachineNames() + ", not '" + std::string(parameter.value) + "'";
        return false;
      }
      settings.model = *model;
    }
  }
  return true;
}

}  // namespace host
