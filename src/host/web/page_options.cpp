#include "host/web/page_options.h"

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

std::string PageMachineNames() {
  std::string names;
  for (const pc::MachineModelInfo& info : PageMachines()) names += (names.empty() ? "" : ", ") + std::string(info.name);
  return names;
}
}  // namespace

std::vector<pc::MachineModelInfo> PageMachines() {
  std::vector<pc::MachineModelInfo> machines;
  for (const pc::MachineModelInfo& info : pc::MachineModels()) {
    if (pc::IsPeriodMachine(info.model)) machines.push_back(info);
  }
  return machines;
}

std::optional<pc::MachineModel> PageMachineNamed(std::string_view name) {
  const std::optional<pc::MachineModel> model = pc::MachineModelNamed(name);
  if (model && pc::IsPeriodMachine(*model)) return model;
  return std::nullopt;
}

bool ReadPageOptions(std::string_view query, pc::MachineSettings& settings, std::string& error) {
  if (query.starts_with('?')) query.remove_prefix(1);
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const Parameter parameter = Split(query.substr(0, end));
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    if (parameter.name == "no-fpu") {
      settings.coprocessor = false;
    } else if (parameter.name == "machine") {
      const std::optional<pc::MachineModel> model = PageMachineNamed(parameter.value);
      if (!model) {
        error = "?machine= takes one of " + PageMachineNames() + ", not '" + std::string(parameter.value) + "'";
        return false;
      }
      settings.model = *model;
    }
  }
  return true;
}

}  // namespace host
