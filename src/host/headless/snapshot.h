#pragma once
// Snapshots of what the user sees, numbered from 001 in one directory:
// NNN.png (the screen), NNN.txt (the text screen in UTF-8) and, when asked,
// NNN.attr (the attribute bytes of the text screen).
#include <filesystem>
#include <optional>
#include <string>

namespace host {

struct SnapshotFailure {
  std::filesystem::path file;
  std::string reason;
};

class SnapshotWriter {
 public:
  SnapshotWriter(std::filesystem::path directory, bool attributes)
      : directory_(std::move(directory)), attributes_(attributes) {}

  // Writes the next snapshot of the machine's screen, each file whole and
  // all of them or none; the file that could not be written, if any, and why.
  std::optional<SnapshotFailure> Write();

 private:
  std::filesystem::path directory_;
  bool attributes_;
  int next_number_ = 1;
};

// 25 lines of 80 two-digit hex attribute bytes separated by blanks.
std::string AttributeDump();

}  // namespace host
