#pragma once
// What fpdemo --bench prints: a plain table or a JSON object of the best
// exact time of each demonstration in each mode and their ratio.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/pc/machine_models.h"

namespace host {

struct BenchRow {
  std::string name;
  int64_t emulation_ns = 0;
  std::optional<int64_t> coprocessor_ns;  // none on a PC without a coprocessor
};

struct BenchReport {
  std::string cpu;
  std::string build_type;
  unsigned repeat = 1;
  bool coprocessor = true;  // the PC has one, so the rows have its times
  pc::MachineModel machine = pc::MachineModel::kToday;  // a period machine's times are modelled
  bool default_machine = false;  // no --machine: today's computer, or where it is not offered the default
  std::vector<BenchRow> rows;
};

// Emulation over coprocessor; none without a coprocessor time.
std::optional<double> Ratio(const BenchRow& row);

// A header line with the CPU model (or, for a period machine, that the times
// are modelled and whose, and why when it is the default machine), the build
// type and the number of runs, then one
// line per demonstration: name, emulation ms, coprocessor ms, ratio.
std::string BenchTable(const BenchReport& report);
// {"machine": NAME, "modelled": bool, "cpu": ..., "build_type": ..., "repeat": N,
//  "coprocessor": bool, "demonstrations": [{"name", "emulation_ms", "coprocessor_ms", "ratio"}]};
// times and ratio are null without a coprocessor.
std::string BenchJson(const BenchReport& report);

}  // namespace host
