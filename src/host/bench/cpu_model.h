#pragma once
#include <string>

namespace host {

// The "model name" of the first processor in /proc/cpuinfo; "unknown" when
// there is none.
std::string CpuModel();

}  // namespace host
