#pragma once
// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace fpdemo_test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` as they stand (no line-end translation) to `name` in it.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);
// The names of the files and directories `dir` holds.
std::set<std::string> EntryNames(const std::filesystem::path& dir);

}  // namespace fpdemo_test
