#pragma once
// What each statement of the cost table costs a period machine: each run
// once on each path of a fresh virtual PC, and the cost meter read around it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/machine_models.h"

namespace costs {

struct CostRow {
  std::string_view statement;
  double coprocessor_us = 0, emulation_us = 0;
};

std::vector<CostRow> MeasureCosts(pc::MachineModel model);

// A heading naming the machine, then statement, coprocessor and emulation
// microseconds and their ratio.
std::string CostTable(pc::MachineModel model, const std::vector<CostRow>& rows);
// {"machine": NAME, "statements": [{"statement", "coprocessor_us", "emulation_us"}]}
std::string CostJson(pc::MachineModel model, const std::vector<CostRow>& rows);

}  // namespace costs
