#pragma once
// The page's options, from its URL's query: "?machine=xt|at|386" and
// "?no-fpu", the page's --machine and --no-fpu. Other parameters are left to
// whoever put them there.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/machine.h"
#include "platform/pc/machine_models.h"

namespace host {

// The machines the page offers, the period machines, in order.
std::vector<pc::MachineModelInfo> PageMachines();
// The machine the page offers under `name`, if any.
std::optional<pc::MachineModel> PageMachineNamed(std::string_view name);

// Sets `settings` from `query` (with or without its "?"); false with `error`
// set for a value the page cannot run with.
bool ReadPageOptions(std::string_view query, pc::MachineSettings& settings, std::string& error);

}  // namespace host
