#include "charged_work.h"

#include <string_view>

#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"

namespace machines_test {

double ChargedMicroseconds(pc::MachineModel model, pc::FloatPath path, const Work& work) {
  pc::ResetMachine({.model = model}, nullptr);
  int64_t picoseconds = 0;
  for (const auto& [item, times] : work) picoseconds += pc::CostPicoseconds(path, item) * times;
  return static_cast<double>(picoseconds) / 1e6;
}

const std::vector<StatementWork>& CostTableStatements() {
  using pc::FloatWork;
  static const std::vector<StatementWork> statements = {
      {"z = x + y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kAdd, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"z = x - y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kSub, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"z = x * y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kMul, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"z = x / y", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kDiv, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = sqrt(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kSqrt, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = sin(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kSin, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = cos(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kCos, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = atan(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kAtan, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"z = pow(x, y)", {{FloatWork::kLoadFloat64, 2}, {FloatWork::kPow, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = exp(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kExp, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"y = log(x)", {{FloatWork::kLoadFloat64, 1}, {FloatWork::kLog, 1}, {FloatWork::kStoreFloat64, 1}}},
      {"sprintf(s, \"%.2f\", x)", {{FloatWork::kFormat, 1}}},
  };
  return statements;
}

Work StatementWorkOf(const char* statement) {
  for (const StatementWork& s : CostTableStatements())
    if (std::string_view(s.statement) == statement) return s.work;
  return {};
}

}  // namespace machines_test
