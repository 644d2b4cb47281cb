#pragma once
// Files that appear whole or not at all: a write that fails (a full disk, a
// close that reports an error) leaves no part of the file behind.
#include <filesystem>
#include <string_view>
#include <system_error>

namespace host {

// Writes `bytes` to a new file in the directory of `path` under a temporary
// name and renames it to `path`, replacing the file of that name, if any.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Creates `path`, which must not exist (else std::errc::file_exists), and
// writes `bytes` to it; removes it again when the write fails.
std::error_code CreateNewFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace host
