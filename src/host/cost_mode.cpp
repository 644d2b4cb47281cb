#include "host/cost_mode.h"

#include <cstdio>
#include <string>

#include "host/costs/cost_table.h"

namespace host {

int RunCostMode(const HostOptions& options) {
  const pc::MachineModel model = options.machine.model;
  const std::vector<costs::CostRow> rows = costs::MeasureCosts(model);
  const std::string text = options.bench_json ? costs::CostJson(model, rows) : costs::CostTable(model, rows);
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

}  // namespace host
