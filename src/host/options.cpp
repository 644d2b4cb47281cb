#include "host/options.h"

#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "host/text/decimal_number.h"

namespace host {

namespace {
// A cursor over argv shared by ParseOptions and the Read helpers, so that a helper taking a value
// also moves the main loop past it. The views it returns point into argv and copy nothing.
class ArgumentReader {
 public:
  ArgumentReader(int argc, char** argv) : argc_(argc), argv_(argv) {}
  bool Done() const { return index_ >= argc_; }
  // Must be called only while Done() is false, as it does no bounds check itself.
  std::string_view Next() { return argv_[index_++]; }
  // Takes the next argument whatever it looks like: after --keys, the word --bench is read as the
  // script, not as an option. Only the end of the line gives nullopt.
  std::optional<std::string_view> Value() {
    if (Done()) return std::nullopt;
    return Next();
  }

 private:
  int argc_;
  char** argv_;
  // Starts at 1 because argv[0] is the program's name.
  int index_ = 1;
};

template <typename Number>
bool ReadNumber(ArgumentReader& args, std::string_view option, Number& out, std::string& error,
                uint64_t largest = std::numeric_limits<Number>::max()) {
  const std::optional<std::string_view> text = args.Value();
  const DecimalNumber number = text ? ParseDecimal(*text, largest) : DecimalNumber{};
  switch (number.status) {
    case DecimalNumber::Status::kValid:
      out = static_cast<Number>(number.value);
      return true;
    case DecimalNumber::Status::kTooLarge:
      error = std::string(option) + " is too large: at most " + std::to_string(largest);
      return false;
    case DecimalNumber::Status::kNotANumber:
      break;
  }
  error = std::string(option) + " needs a number";
  return false;
}

// An empty argument is accepted as a value; only a missing one fails. That is what lets --keys
// take an empty script, while ReadDirectory adds its own test on top.
bool ReadText(ArgumentReader& args, std::string_view option, std::string& out, std::string& error) {
  const std::optional<std::string_view> text = args.Value();
  if (!text) {
    error = std::string(option) + " needs a value";
    return false;
  }
  out = *text;
  return true;
}

// A name, never empty, which would silently mean the default; `what` says
// what it names.
bool ReadName(ArgumentReader& args, std::string_view option, std::string_view what, std::string& out,
              std::string& error) {
  if (!ReadText(args, option, out, error)) return false;
  if (!out.empty()) return true;
  error = std::string(option) + " needs " + std::string(what);
  return false;
}

bool ReadMachineModel(ArgumentReader& args, HostOptions& options, std::string& error) {
  const std::optional<std::string_view> name = args.Value();
  const std::optional<pc::MachineModel> model = name ? pc::MachineModelNamed(*name) : std::nullopt;
  if (!model) {
    error = "--machine needs one of";
    const char* separator = " ";
    for (const pc::MachineModelInfo& info : pc::MachineModels()) {
      error += separator + std::string(info.name);
      separator = ", ";
    }
    return false;
  }
  options.machine.model = *model;
  options.machine_model_given = true;
  return true;
}

// The options of a scripted run apply only with --headless, and never to the
// tables of --bench and --costs. `keys_given`: --keys, perhaps with an empty script.
bool CheckScriptOptions(const HostOptions& options, bool keys_given, std::string& error) {
  if (keys_given && !options.keys_file.empty()) {
    error = "--keys and --keys-file cannot go together";
    return false;
  }
  const std::pair<bool, std::string_view> script_options[] = {
      {keys_given, "--keys"},
      {!options.keys_file.empty(), "--keys-file"},
      {!options.snap_dir.empty(), "--snap-dir"},
      {options.dump_attributes, "--dump-attributes"}};
  for (const auto& [present, name] : script_options) {
    if (!present) continue;
    if (options.bench || options.costs) {
      error = std::string(name) + " cannot go with " + (options.bench ? "--bench" : "--costs");
      return false;
    }
    if (!options.headless) {
      error = std::string(name) + " goes with --headless";
      return false;
    }
  }
  return true;
}

// Today's computer without a coprocessor of its own only with a frozen
// clock, which times nothing.
bool CheckMachineOptions(const HostOptions& options, std::string& error) {
  if (pc::IsOffered(options.machine.model) || options.machine.frozen_clock) return true;
  error = "--machine today needs a coprocessor of this computer's own, which a build without an x87 lacks: "
          "use xt, at or 386 (or --frozen-clock, which times nothing)";
  return false;
}

bool CheckBenchOptions(const HostOptions& options, std::string& error) {
  if (options.costs && (options.bench || options.headless)) {
    error = "--costs goes with neither --bench nor --headless";
  } else if (options.costs && !pc::IsPeriodMachine(options.machine.model)) {
    error = "--costs needs a period machine: xt, at or 386";
  } else if (!options.bench && options.bench_repeat != HostOptions{}.bench_repeat) {
    error = "--bench-repeat goes with --bench";
  } else if (!options.bench && !options.costs && options.bench_json) {
    error = "--json goes with --bench or --costs";
  } else if (options.bench && options.bench_repeat == 0) {
    error = "--bench-repeat needs at least 1";
  } else if (options.bench && options.machine.frozen_clock && !pc::IsPeriodMachine(BenchMachineModel(options))) {
    error = "--bench on today's computer measures real time: --frozen-clock cannot go with it";
  } else {
    return true;
  }
  return false;
}
}  // namespace

bool ParseOptions(int argc, char** argv, HostOptions& options, std::string& error) {
  ArgumentReader args(argc, argv);
  bool keys_given = false;
  while (!args.Done()) {
    const std::string_view option = args.Next();
    bool ok = true;
    if (option == "--help" || option == "-h") options.help = true;
    else if (option == "--headless") options.headless = true;
    else if (option == "--no-fpu") options.machine.coprocessor = false;
    else if (option == "--frozen-clock") options.machine.frozen_clock = true;
    else if (option == "--dump-attributes") options.dump_attributes = true;
    else if (option == "--bench") options.bench = true;
    else if (option == "--costs") options.costs = true;
    else if (option == "--json") options.bench_json = true;
    else if (option == "--bench-repeat") ok = ReadNumber(args, option, options.bench_repeat, error);
    else if (option == "--machine") ok = ReadMachineModel(args, options, error);
    else if (option == "--data") ok = ReadName(args, option, "a directory", options.data_dir, error);
    else if (option == "--keys") ok = keys_given = ReadText(args, option, options.keys, error);
    else if (option == "--keys-file") ok = ReadName(args, option, "a file, or -", options.keys_file, error);
    else if (option == "--snap-dir") ok = ReadName(args, option, "a directory", options.snap_dir, error);
    else if (option == "--free-memory") ok = ReadNumber(args, option, options.machine.free_far_heap, error);
    else if (option == "--timeout") ok = ReadNumber(args, option, options.timeout_seconds, error);
    else if (option == "--heap-limit") ok = ReadNumber(args, option, options.machine.heap_limit, error);
    else {
      error = "unknown option '" + std::string(option) + "'";
      ok = false;
    }
    if (!ok) return false;
  }
  return CheckMachineOptions(options, error) && CheckBenchOptions(options, error) &&
         CheckScriptOptions(options, keys_given, error);
}

pc::MachineModel BenchMachineModel(const HostOptions& options) {
  if (options.machine_model_given || !pc::IsOffered(pc::MachineModel::kToday)) return options.machine.model;
  return pc::MachineModel::kToday;
}

// The text repeats values defined elsewhere, among them the default of 3 bench runs, the limits of
// 5 seconds and 100000 polls after the script, and the exit statuses. Nothing ties them together,
// so a change to one of those constants needs the same change here.
std::string HelpText() {
  // In a raw string, line breaks and indentation are printed as they stand, and a closing
  // parenthesis directly followed by a double quote would end the text early.
  return R"(Usage: fpdemo [options]

The floating-point demonstration on a virtual PC. Without --headless it is
shown in a window.

Options:
  --headless           run without a display, driven by --keys
  --data DIR           directory holding QEXSTART.TXT and the other data files
                       (default: the build tree's data/, else the installed one)
  --keys "SCRIPT"      with --headless: the key script, tokens separated by
                       blanks (spaces, tabs, line ends, form feeds):
                         a single character   types it (case counts)
                         Enter Esc Space Tab Backspace Up Down Left Right
                         Home End PgUp PgDn C-Home C-End F1 ... F12
                         snap       write a snapshot when the program next
                                    waits for a key, or when it polls with no
                                    key waiting after a delay or a page shown
                                    since the snap came up (an animation's
                                    screen while nothing happens)
                         snap-now   write a snapshot when the program next
                                    polls or reads the keyboard
                         poll:N     hold the tokens after it until the program
                                    has polled the keyboard N more times
                         delay:MS   hold them until the program has spent MS
                                    more milliseconds in delay
                         page:N     hold them until the program has shown a
                                    display page N times since it started;
                                    then they act at once, also between polls
                       N and MS are at most 4294967295; a longer hold is
                       refused (status 2).
                       A key is handed over when the program next polls or
                       reads the keyboard; holds end when it waits for a key.
                       Once the script is used up the run ends (status 3) when
                       the program waits for a key, or when it has gone on
                       polling through 5 seconds of virtual time or 100000
                       polls, whichever comes first (on a period machine
                       every poll takes modelled time; on today's with
                       --frozen-clock the clock may stand still meanwhile).
  --keys-file FILE     with --headless: the key script read from FILE, of any
                       length, in place of --keys; - reads standard input
  --snap-dir DIR       with --headless: where snapshots go: NNN.png (640 x
                       350), NNN.txt (the 80 x 25 text screen in UTF-8),
                       numbered from 001 (default: the directory fpdemo
                       was started in; a run with snapshots ends with status
                       5 when that cannot be found)
  --dump-attributes    with --headless: also write NNN.attr, 25 rows of 80
                       attribute bytes in hex
  --machine NAME       the PC whose speed is modelled: xt (8088 4.77 MHz with
                       8087), at (80286 8 MHz with 80287, the default), 386
                       (80386DX 16 MHz with 80387), or today (this computer
                       at its own speed, in real time; a build without an
                       x87 offers it only with --frozen-clock)
  --no-fpu             a PC without a coprocessor
  --free-memory BYTES  free far-heap bytes the run-time reports (default 480000)
  --heap-limit BYTES   bytes the program's loaders may hold at once
  --frozen-clock       no real time passes: the clock moves only by delays
                       (and on a period machine by the modelled work)
  --timeout SECONDS    end a run that takes longer (exit status 124); 0, the
                       default, sets no limit
  --bench              without window or keys, run every demonstration that
                       times its work (the seven calculations, the five
                       figures, the Earth-Moon tumble, the emblem flight)
                       under emulation and on the coprocessor, each on a
                       freshly reset PC, and print a table of the exact
                       times in milliseconds and the ratio emulation /
                       coprocessor, headed by the CPU model and build type;
                       progress goes to standard error. Without --machine it
                       measures today's computer (a build without an x87
                       the default machine); with it, it prints the
                       times that machine's model gives. With --no-fpu only
                       the emulation column is measured (the others show
                       "-", in JSON null).
  --json               with --bench or --costs: the table as a JSON object
  --bench-repeat N     with --bench: runs per mode, the best counts (default 3)
  --costs              print the modelled microseconds of simple C statements
                       on double values in memory and of each x87
                       instruction, with the coprocessor and with the
                       emulator, on the machine of --machine
  --help               this text

Time is virtual in headless runs: delay returns at once and moves the clock.
In the window, real time keeps pace with a period machine's modelled time.
When the program ends, its last text screen is written to standard output.

The window's own keys, which never reach the program:
  Alt+Enter            full screen and back
  Ctrl+F5              write a screenshot, fpdemo-DATE-TIME.png, into the
                       directory fpdemo was started in
  Ctrl+F11, Ctrl+F12   change to the next slower, the next faster machine
  Pause, Alt+Pause     freeze the PC, its clock included; any key goes on

Exit status: the program's own (0, 1, 254, 255); 2 bad options, options that
cannot go together, a key script that is not understood or cannot be read, a
data directory that cannot be entered, or no display for the window; 3 the
key script ran out; 4 a demonstration could not be timed by --bench (or the
start-up file or its first language could not be read); 5 the text screen,
the table or a snapshot could not be written (standard output, its reader
gone, or the snap directory refused it, or the directory fpdemo was started
in cannot be found); 6 out of memory: this computer refused fpdemo the
memory it asked for; 124 timeout; 130 and 143 ended by SIGINT (Ctrl+C) and
SIGTERM.
)";
}

}  // namespace host
