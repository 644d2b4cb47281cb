#include "host/costs/cost_mode.h"

#include <string>

#include "host/costs/cost_table.h"
#include "host/standard_output.h"

namespace host {

int RunCostMode(const HostOptions& options) {
  const pc::MachineModel model = options.machine.model;
  const costs::CostReport report = costs::MeasureCosts(model);
  const std::string text = options.bench_json ? costs::CostJson(model, report) : costs::CostTable(model, report);
  return WriteStandardOutput(text, "the --costs table") ? 0 : kOutputFailedStatus;
}

}  // namespace host
