#pragma once
// Where the program's data files are: the program reads them from its
// current directory.
#include <filesystem>
#include <string>

namespace host {

// `requested` when given, else the data directory of an installed copy
// beside the executable (<exe dir>/../share/fpdemo, wherever it was
// installed), else the build tree's data/, else the configured installation's.
std::filesystem::path DataDirectory(const std::string& requested);
// Makes DataDirectory(requested) the current directory; false, with a message
// on standard error, when it cannot be entered.
bool EnterDataDirectory(const std::string& requested);

}  // namespace host
