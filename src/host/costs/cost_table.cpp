#include "host/costs/cost_table.h"

#include <algorithm>

#include "host/costs/cost_statements.h"
#include "host/text/report_text.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"

namespace costs {

namespace {

double Microseconds(int64_t picoseconds) { return static_cast<double>(picoseconds) / 1e6; }

// Ordinary arguments: within the reduction of sin and cos, inside pow's
// domain, a value with two decimals to print.
StatementValues Arguments() { return {fpu::Float64Of(1.2345), fpu::Float64Of(0.6789), fpu::Float64{}, {}}; }

template <class P>
double ChargedMicroseconds(StatementId id) {
  StatementValues values = Arguments();
  const pc::Picoseconds before = pc::ChargedPicoseconds();
  RunStatement<P>(id, values);
  return Microseconds(pc::ChargedPicoseconds() - before);
}

// The first column's width: its heading's or its longest entry's.
template <class Row, class Name>
int ColumnWidth(std::string_view heading, const std::vector<Row>& rows, Name name) {
  size_t width = heading.size();
  for (const Row& row : rows) width = std::max(width, name(row).size());
  return static_cast<int>(width);
}

// A row's first column, `width` wide.
std::string NameColumn(int width, std::string_view name) {
  return host::Format("%-*.*s", width, static_cast<int>(name.size()), name.data());
}

// A row's two times and their ratio; the headings of those columns.
std::string TimeColumns(double coprocessor_us, double emulation_us) {
  return host::Format("  %14.1f  %14.1f  %8.1f\n", coprocessor_us, emulation_us, emulation_us / coprocessor_us);
}
std::string TimeHeadings() { return host::Format("  %14s  %14s  %8s\n", "Coprocessor us", "Emulation us", "Ratio"); }

}  // namespace

CostReport MeasureCosts(pc::MachineModel model) {
  pc::MachineSettings settings;
  settings.model = model;
  pc::ResetMachine(settings, nullptr);
  CostReport report;
  for (const Statement& statement : Statements())
    report.statements.push_back({statement.text, ChargedMicroseconds<fpu::Native>(statement.id),
                                 ChargedMicroseconds<fpu::Emulated>(statement.id)});
  report.instructions = pc::InstructionCosts(model);
  return report;
}

std::string CostTable(pc::MachineModel model, const CostReport& report) {
  const std::string_view coprocessor = pc::MachineModelInfoOf(model).coprocessor;
  const int width = ColumnWidth("Statement", report.statements, [](const CostRow& row) { return row.statement; });
  std::string table =
      "Modelled microseconds per statement on a " + host::ModelledMachineName(model) + ", double values in memory\n";
  table += NameColumn(width, "Statement") + TimeHeadings();
  for (const CostRow& row : report.statements)
    table += NameColumn(width, row.statement) + TimeColumns(row.coprocessor_us, row.emulation_us);
  const int instruction_width = ColumnWidth("Instruction", report.instructions,
                                            [](const pc::InstructionCost& cost) { return cost.instruction; });
  table += host::Format("\nModelled x87 instructions: the %.*s's own cycles; microseconds with it, the CPU's part "
                        "included, and emulated\n",
                        static_cast<int>(coprocessor.size()), coprocessor.data());
  table += NameColumn(instruction_width, "Instruction") + host::Format("  %7s", "Cycles") + TimeHeadings();
  for (const pc::InstructionCost& cost : report.instructions) {
    table += NameColumn(instruction_width, cost.instruction) + host::Format("  %7.1f", cost.coprocessor_cycles) +
             TimeColumns(Microseconds(cost.coprocessor_ps), Microseconds(cost.emulation_ps));
  }
  return table;
}

std::string CostJson(pc::MachineModel model, const CostReport& report) {
  std::string json = "{\n  \"machine\": " + host::JsonString(pc::MachineModelInfoOf(model).name) +
                     ",\n  \"statements\": [";
  const char* separator = "\n";
  for (const CostRow& row : report.statements) {
    json += separator;
    json += "    {\"statement\": " + host::JsonString(row.statement) +
            host::Format(", \"coprocessor_us\": %.3f, \"emulation_us\": %.3f}", row.coprocessor_us, row.emulation_us);
    separator = ",\n";
  }
  json += "\n  ],\n  \"instructions\": [";
  separator = "\n";
  for (const pc::InstructionCost& cost : report.instructions) {
    json += separator;
    json += "    {\"instruction\": " + host::JsonString(cost.instruction) +
            host::Format(", \"coprocessor_cycles\": %g, \"coprocessor_us\": %.3f, \"emulation_us\": %.3f}",
                         cost.coprocessor_cycles, Microseconds(cost.coprocessor_ps), Microseconds(cost.emulation_ps));
    separator = ",\n";
  }
  return json + "\n  ]\n}\n";
}

}  // namespace costs
