#pragma once
// Pieces of the tables the hosts print (--bench, --costs): numbers formatted
// printf-style, JSON strings, and the name of a modelled machine.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/pc/machine_models.h"

namespace host {

template <class... Values>
std::string Format(const char* format, Values... values) {
  char text[256];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// `text` in double quotes, with quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// "PC/AT 80286 8 MHz with 80287 (--machine at)".
std::string ModelledMachineName(pc::MachineModel model);

}  // namespace host
