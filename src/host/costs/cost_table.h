#pragma once
// What a period machine's model charges: each statement of the cost table
// run once on each path of a fresh virtual PC with the cost meter read around
// it, and every x87 instruction the model knows.
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/machine_models.h"

namespace costs {

struct CostRow {
  std::string_view statement;
  double coprocessor_us = 0, emulation_us = 0;
};

struct CostReport {
  std::vector<CostRow> statements;
  std::vector<pc::InstructionCost> instructions;
};

CostReport MeasureCosts(pc::MachineModel model);

// A heading naming the machine, then statement, coprocessor and emulation
// microseconds and their ratio; after a blank line the instructions with
// their coprocessor cycles.
std::string CostTable(pc::MachineModel model, const CostReport& report);
// {"machine": NAME, "statements": [{"statement", "coprocessor_us", "emulation_us"}],
//  "instructions": [{"instruction", "coprocessor_cycles", "coprocessor_us", "emulation_us"}]}
std::string CostJson(pc::MachineModel model, const CostReport& report);

}  // namespace costs
