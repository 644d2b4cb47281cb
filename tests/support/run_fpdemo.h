#pragma once
// Runs the real fpdemo binary headless and collects what it left behind: exit
// status, standard output and error, and the snapshots of its key script.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/png_reader.h"

namespace fpdemo_test {

struct Snapshot {
  Image screen;            // NNN.png: the 640 x 350 screen
  std::string text;        // NNN.txt: 25 rows of 80 characters in UTF-8
  std::string attributes;  // NNN.attr: 25 rows of 80 hex bytes, when dumped

  // Row 0 to 24 of the text screen, trailing blanks kept, no line feed.
  std::string Row(int row) const;
  // Row as Unicode code points, one per screen column.
  std::u32string Cells(int row) const;
  uint8_t Attribute(int row, int column) const;
};

struct RunOptions {
  // A scripted run with snapshots; false runs fpdemo with `arguments` and the
  // machine and clock options only (--bench, --costs, --help).
  bool headless = true;
  std::filesystem::path data_dir{};  // empty: fpdemo's default
  std::string keys{};
  // A file the key script is read from (--keys-file) in place of `keys`.
  std::filesystem::path keys_file{};
  std::filesystem::path standard_input = "/dev/null";
  // More options of fpdemo, e.g. "--no-fpu", "--free-memory", "63999".
  std::vector<std::string> arguments{};
  // NAME=VALUE strings added to the environment (any 87= of the test's own
  // environment is left out).
  std::vector<std::string> environment{};
  bool dump_attributes = true;
  // Screens are compared on today's computer with a frozen clock, where every
  // time shows zero; the period machines' times have tests of their own.
  std::string machine = "today";  // empty: fpdemo's default
  bool frozen_clock = true;
  unsigned timeout_seconds = 60;
};

struct RunResult {
  int exit_status = -1;  // -1 when the process did not exit normally
  std::string output;
  std::string errors;
  std::vector<Snapshot> snapshots;
};

RunResult RunFpdemo(const RunOptions& options);

// The stem of snapshot `number` (1 on) in a snapshot folder: 001, 002, ...
std::string SnapshotStem(int number);
// The snapshots of a snapshot folder, from 001 to the last before the first
// number without a text file; attributes empty where none were dumped.
std::vector<Snapshot> CollectSnapshots(const std::filesystem::path& dir);

// Whether fpdemo runs today's computer on a real clock: a build without an
// x87 has no coprocessor of its own to time and offers it only frozen.
inline constexpr bool kTodayOnARealClock = FPDEMO_X87;
inline constexpr const char* kNoRealClockToday =
    "a build without an x87 offers today's computer only with a frozen clock";

}  // namespace fpdemo_test
