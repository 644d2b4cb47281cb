#pragma once
// The 80 x 25 text screen as UTF-8 lines, as a user reads it.
#include <string>

#include "platform/pc/adapter.h"

namespace pc {

// Every row, blanks kept, each ended by a line feed.
std::string TextScreenDump(const Adapter& adapter);
// Trailing blanks of each row and trailing empty rows dropped.
std::string TrimmedTextScreen(const Adapter& adapter);

}  // namespace pc
