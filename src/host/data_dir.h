#pragma once
// Where the program's data files are: the program reads them from its
// current directory.
#include <filesystem>
#include <string>

namespace host {

// `requested` when given, else the build tree's data/ when it exists, else
// the installed data directory.
std::filesystem::path DataDirectory(const std::string& requested);
// Makes DataDirectory(requested) the current directory; false, with a message
// on standard error, when it cannot be entered.
bool EnterDataDirectory(const std::string& requested);

}  // namespace host
