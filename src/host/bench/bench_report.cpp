#include "host/bench/bench_report.h"

#include <algorithm>
#include <string_view>

#include "host/text/report_text.h"

namespace host {

namespace {

// 1,500,000 ns become 1.5 ms.
double Milliseconds(int64_t nanoseconds) { return static_cast<double>(nanoseconds) / 1e6; }

std::string JsonNumber(std::optional<double> value, const char* format) {
  return value ? Format(format, *value) : "null";
}

}  // namespace

std::optional<double> Ratio(const BenchRow& row) {
  // The second test keeps a zero time from becoming the divisor; 6000 ns against 2000 ns gives 3.
  if (!row.coprocessor_ns || *row.coprocessor_ns <= 0) return std::nullopt;
  return static_cast<double>(row.emulation_ns) / static_cast<double>(*row.coprocessor_ns);
}

std::string BenchTable(const BenchReport& report) {
  int name_width = static_cast<int>(std::string_view("Demonstration").size());
  for (const BenchRow& row : report.rows) name_width = std::max(name_width, static_cast<int>(row.name.size()));
  std::string table = pc::IsPeriodMachine(report.machine)
                          ? "Modelled times of a " + ModelledMachineName(report.machine)
                          : "CPU: " + report.cpu;
  if (pc::IsPeriodMachine(report.machine) && report.default_machine)
    table += ", the default machine: a build without an x87 has no coprocessor of its own to time";
  table += "; build: " + report.build_type + "; best of " + std::to_string(report.repeat) +
           (report.repeat == 1 ? " run" : " runs") + " per mode\n";
  table += Format("%-*s  %14s  %14s  %8s\n", name_width, "Demonstration", "Emulation ms", "Coprocessor ms", "Ratio");
  for (const BenchRow& row : report.rows) {
    const std::optional<double> ratio = Ratio(row);
    table += Format("%-*s  %14.3f  %14s  %8s\n", name_width, row.name.c_str(), Milliseconds(row.emulation_ns),
                    row.coprocessor_ns ? Format("%.3f", Milliseconds(*row.coprocessor_ns)).c_str() : "-",
                    ratio ? Format("%.2f", *ratio).c_str() : "-");
  }
  if (!report.coprocessor) table += "No coprocessor (--no-fpu): the coprocessor column cannot be measured.\n";
  return table;
}

std::string BenchJson(const BenchReport& report) {
  const pc::MachineModelInfo& machine = pc::MachineModelInfoOf(report.machine);
  std::string json = "{\n  \"machine\": " + JsonString(machine.name) +
                     ",\n  \"modelled\": " + (pc::IsPeriodMachine(report.machine) ? "true" : "false") +
                     ",\n  \"cpu\": " + JsonString(report.cpu) + ",\n  \"build_type\": " +
                     JsonString(report.build_type) + ",\n  \"repeat\": " + std::to_string(report.repeat) +
                     ",\n  \"coprocessor\": " + (report.coprocessor ? "true" : "false") +
                     ",\n  \"demonstrations\": [";
  // The first row follows a bare newline and each later one a comma, so no comma trails the last
  // and a report without rows gives an empty array.
  const char* separator = "\n";
  for (const BenchRow& row : report.rows) {
    const std::optional<double> coprocessor_ms =
        row.coprocessor_ns ? std::optional<double>(Milliseconds(*row.coprocessor_ns)) : std::nullopt;
    json += separator;
    json += "    {\"name\": " + JsonString(row.name) + ", \"emulation_ms\": " +
            Format("%.6f", Milliseconds(row.emulation_ns)) + ", \"coprocessor_ms\": " +
            JsonNumber(coprocessor_ms, "%.6f") + ", \"ratio\": " + JsonNumber(Ratio(row), "%.4f") + "}";
    separator = ",\n";
  }
  return json + "\n  ]\n}\n";
}

}  // namespace host
