#pragma once
// The page's options, from its URL's query: "?machine=xt|at|386" and
// "?no-fpu", the page's --machine and --no-fpu. Other parameters are left to
// whoever put them there.
#include <string>
#include <string_view>

#include "platform/pc/machine.h"

namespace host {

// Sets `settings` from `query` (with or without its "?"); false with `error`
// set for a value the page cannot run with.
bool ReadPageOptions(std::string_view query, pc::MachineSettings& settings, std::string& error);

}  // namespace host
