#include "host/costs/cost_table.h"

#include <algorithm>

#include "host/costs/cost_statements.h"
#include "host/report_text.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"

namespace costs {

namespace {

// Ordinary arguments: within the reduction of sin and cos, inside pow's
// domain, a value with two decimals to print.
StatementValues Arguments() { return {fpu::Float64Of(1.2345), fpu::Float64Of(0.6789), fpu::Float64{}, {}}; }

template <class P>
double ChargedMicroseconds(StatementId id) {
  StatementValues values = Arguments();
  const pc::Picoseconds before = pc::ChargedPicoseconds();
  RunStatement<P>(id, values);
  return static_cast<double>(pc::ChargedPicoseconds() - before) / 1e6;
}

}  // namespace

std::vector<CostRow> MeasureCosts(pc::MachineModel model) {
  pc::MachineSettings settings;
  settings.model = model;
  pc::ResetMachine(settings, nullptr);
  std::vector<CostRow> rows;
  for (const Statement& statement : Statements())
    rows.push_back({statement.text, ChargedMicroseconds<fpu::Native>(statement.id),
                    ChargedMicroseconds<fpu::Emulated>(statement.id)});
  return rows;
}

std::string CostTable(pc::MachineModel model, const std::vector<CostRow>& rows) {
  int width = static_cast<int>(std::string_view("Statement").size());
  for (const CostRow& row : rows) width = std::max(width, static_cast<int>(row.statement.size()));
  std::string table =
      "Modelled microseconds per statement on a " + host::ModelledMachineName(model) + ", double values in memory\n";
  table += host::Format("%-*s  %14s  %14s  %8s\n", width, "Statement", "Coprocessor us", "Emulation us", "Ratio");
  for (const CostRow& row : rows) {
    table += host::Format("%-*.*s  %14.1f  %14.1f  %8.1f\n", width, static_cast<int>(row.statement.size()),
                    row.statement.data(), row.coprocessor_us, row.emulation_us, row.emulation_us / row.coprocessor_us);
  }
  return table;
}

std::string CostJson(pc::MachineModel model, const std::vector<CostRow>& rows) {
  std::string json = "{\n  \"machine\": " + host::JsonString(pc::MachineModelInfoOf(model).name) +
                     ",\n  \"statements\": [";
  const char* separator = "\n";
  for (const CostRow& row : rows) {
    json += separator;
    json += "    {\"statement\": " + host::JsonString(row.statement) +
            host::Format(", \"coprocessor_us\": %.3f, \"emulation_us\": %.3f}", row.coprocessor_us, row.emulation_us);
    separator = ",\n";
  }
  return json + "\n  ]\n}\n";
}

}  // namespace costs
