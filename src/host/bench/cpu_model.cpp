/*
 * Scans the file line by line; if it cannot be opened, the loop body never runs and the answer is
 * "unknown".
 */
#include "host/bench/cpu_model.h"

#include <fstream>
#include <string_view>

namespace host {

std::string CpuModel() {
  constexpr std::string_view kKey = "model name";
  std::ifstream cpuinfo("/proc/cpuinfo");
  for (std::string line; std::getline(cpuinfo, line);) {
    if (!line.starts_with(kKey)) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Skips the blanks after the colon; an empty value moves on to the next line.
    const std::size_t start = line.find_first_not_of(" \t", colon + 1);
    if (start != std::string::npos) return line.substr(start);
  }
  return "unknown";
}

}  // namespace host
