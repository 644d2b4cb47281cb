#pragma once
// What the cost meter charges a piece of program work on a period machine:
// each item's cost slot times how often the work charges it.
#include <utility>
#include <vector>

#include "platform/pc/machine_models.h"
#include "platform/pc/work.h"

namespace machines_test {

using Work = std::vector<std::pair<pc::FloatWork, int>>;

// Microseconds that `work` costs on `path` of a freshly reset `model`.
double ChargedMicroseconds(pc::MachineModel model, pc::FloatPath path, const Work& work);

// The statements of fpdemo --costs, in its order, as the parts they charge.
struct StatementWork {
  const char* statement;
  Work work;
};
const std::vector<StatementWork>& CostTableStatements();
// The work of the cost table's `statement`; empty for one it does not have.
Work StatementWorkOf(const char* statement);

}  // namespace machines_test
