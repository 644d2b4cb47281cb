#include "support/run_fpdemo.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "support/temp_dir.h"

extern char** environ;

namespace fpdemo_test {

namespace {
std::vector<std::string> Arguments(const RunOptions& options, const std::filesystem::path& snap_dir) {
  std::vector<std::string> args{FPDEMO_BINARY, "--timeout", std::to_string(options.timeout_seconds)};
  if (options.headless) {
    args.push_back("--headless");
    if (options.keys_file.empty()) {
      args.insert(args.end(), {"--keys", options.keys});
    } else {
      args.insert(args.end(), {"--keys-file", options.keys_file.string()});
    }
    args.insert(args.end(), {"--snap-dir", snap_dir.string()});
    if (options.dump_attributes) args.push_back("--dump-attributes");
  }
  if (!options.data_dir.empty()) args.insert(args.end(), {"--data", options.data_dir.string()});
  if (!options.machine.empty()) args.insert(args.end(), {"--machine", options.machine});
  if (options.frozen_clock) args.push_back("--frozen-clock");
  args.insert(args.end(), options.arguments.begin(), options.arguments.end());
  return args;
}

std::vector<std::string> Environment(const RunOptions& options) {
  std::vector<std::string> env;
  for (char** entry = environ; *entry; ++entry) {
    // An inherited 87= does not reach the child; one given in options.environment does, since
    // those entries are appended after this filter.
    if (std::string_view(*entry).starts_with("87=")) continue;
    env.emplace_back(*entry);
  }
  env.insert(env.end(), options.environment.begin(), options.environment.end());
  return env;
}

// The pointers refer into `strings`, which must stay alive and unchanged while they are used;
// execve needs the closing null.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Child side: input from one file, output to two, then the binary.
[[noreturn]] void Exec(std::vector<std::string> args, std::vector<std::string> env, const std::filesystem::path& in,
                       const std::filesystem::path& out, const std::filesystem::path& err) {
  const int out_fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int err_fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int in_fd = open(in.c_str(), O_RDONLY);
  if (out_fd < 0 || err_fd < 0 || in_fd < 0) _exit(126);
  dup2(in_fd, STDIN_FILENO);
  dup2(out_fd, STDOUT_FILENO);
  dup2(err_fd, STDERR_FILENO);
  std::vector<char*> argv = Pointers(args);
  std::vector<char*> envp = Pointers(env);
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

// The UTF-8 decoding of one row.
std::u32string Decode(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 95 90
    // gives 2, then 0x95, then 0x2550.
    char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

std::string Line(const std::string& text, int row) {
  std::size_t start = 0;
  for (int r = 0; r < row; ++r) {
    start = text.find('\n', start);
    // A row past the end gives an empty string, which makes Attribute throw.
    if (start == std::string::npos) return {};
    ++start;
  }
  const std::size_t end = text.find('\n', start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
}  // namespace

std::string SnapshotStem(int number) {
  char stem[16];
  std::snprintf(stem, sizeof stem, "%03d", number);
  return stem;
}

std::vector<Snapshot> CollectSnapshots(const std::filesystem::path& dir) {
  std::vector<Snapshot> snapshots;
  for (int number = 1;; ++number) {
    const std::string stem = SnapshotStem(number);
    const std::filesystem::path text = dir / (stem + ".txt");
    if (!std::filesystem::exists(text)) break;
    Snapshot snapshot;
    snapshot.screen = ReadPng(dir / (stem + ".png"));
    snapshot.text = ReadFile(text);
    const std::filesystem::path attributes = dir / (stem + ".attr");
    if (std::filesystem::exists(attributes)) snapshot.attributes = ReadFile(attributes);
    snapshots.push_back(std::move(snapshot));
  }
  return snapshots;
}

std::string Snapshot::Row(int row) const { return Line(text, row); }

std::u32string Snapshot::Cells(int row) const { return Decode(Row(row)); }

uint8_t Snapshot::Attribute(int row, int column) const {
  const std::string line = Line(attributes, row);
  const std::size_t at = static_cast<std::size_t>(column) * 3;
  // Each cell takes three characters, two hex digits and a separator: column 5 is read from 15 and
  // 16, and column 79 needs a line of 239.
  if (at + 2 > line.size()) throw std::out_of_range("no attribute dumped for that cell");
  return static_cast<uint8_t>(std::stoul(line.substr(at, 2), nullptr, 16));
}

RunResult RunFpdemo(const RunOptions& options) {
  TempDir work;
  const std::filesystem::path snap_dir = work.path() / "snaps";
  const std::filesystem::path out = work.path() / "stdout", err = work.path() / "stderr";
  std::vector<std::string> args = Arguments(options, snap_dir);
  std::vector<std::string> env = Environment(options);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) Exec(std::move(args), std::move(env), options.standard_input, out, err);
  int wait_status = 0;
  while (waitpid(child, &wait_status, 0) < 0 && errno == EINTR) continue;
  RunResult result;
  result.exit_status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
  result.output = ReadFile(out);
  result.errors = ReadFile(err);
  result.snapshots = CollectSnapshots(snap_dir);
  return result;
}

}  // namespace fpdemo_test
