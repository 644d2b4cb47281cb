#pragma once
// The directory fpdemo was started in, where snapshots and screenshots go
// unless told otherwise. fpdemo runs in its data directory, so a path it
// writes to is made absolute before it changes there.
#include <filesystem>
#include <string>

namespace host {

inline constexpr const char* kStartDirectoryNotFound = "the directory fpdemo was started in cannot be found";

// `path` made absolute against the current directory; empty, with `error`
// saying why, when that cannot be found (it has been removed, say).
std::filesystem::path InStartDirectory(const std::filesystem::path& path, std::string& error);

}  // namespace host
