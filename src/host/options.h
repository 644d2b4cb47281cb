#pragma once
// Command-line options of fpdemo. They configure the virtual PC and the host,
// never the program, which takes no arguments.
#include <cstdint>
#include <string>

#include "host/exit_status.h"
#include "platform/pc/machine.h"

namespace host {

struct HostOptions {
  bool help = false;
  bool headless = false;
  std::string data_dir;  // empty: the build tree's or the installed data
  std::string keys;
  std::string keys_file;  // holds the key script instead of `keys`; "-": standard input
  std::string snap_dir;  // empty: the directory fpdemo was started in
  bool dump_attributes = false;
  unsigned timeout_seconds = 0;  // 0: no guard
  bool bench = false;           // time the demonstrations in both modes and print a table
  bool bench_json = false;      // the table (of --bench or --costs) as JSON
  bool costs = false;           // print the machine's cost of each statement
  unsigned bench_repeat = 3;    // runs per mode; the best counts
  bool machine_model_given = false;  // --machine was given
  pc::MachineSettings machine;
};

// False with `error` set for an unknown option or a bad value.
bool ParseOptions(int argc, char** argv, HostOptions& options, std::string& error);
// The machine --bench measures: that of --machine; without it today's
// computer, or in a build without an x87 the default machine.
pc::MachineModel BenchMachineModel(const HostOptions& options);
std::string HelpText();

}  // namespace host
