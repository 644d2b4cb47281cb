// The examples of the man page and the README, run as a user copies them:
// each ends with status 0. Examples that open a window are left to the
// window's tests.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/fpdemo_command.h"
#include "support/temp_dir.h"

namespace {

const std::filesystem::path kSourceDir = FPDEMO_SOURCE_DIR;

// The arguments of a troff request line as the reader sees them: "" inside a
// quoted argument is one quote, \- a minus.
std::string TroffArguments(std::string_view request) {
  std::string text;
  bool quoted = false;
  for (std::size_t i = 0; i < request.size(); ++i) {
    const char c = request[i];
    if (c == '\\' && i + 1 < request.size() && request[i + 1] == '-') {
      text += '-';
      ++i;
    } else if (c == '"' && quoted && i + 1 < request.size() && request[i + 1] == '"') {
      text += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else {
      text += c;
    }
  }
  return text;
}

std::vector<std::string> Lines(const std::filesystem::path& file) {
  std::istringstream in(fpdemo_test::ReadFile(file));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// fpdemo's arguments of each example in the EXAMPLES section.
std::vector<std::string> ManPageExamples() {
  std::vector<std::string> examples;
  bool in_examples = false;
  for (const std::string& line : Lines(kSourceDir / "doc" / "fpdemo.6")) {
    if (line.starts_with(".SH")) in_examples = line == ".SH EXAMPLES";
    const std::string_view request = ".B fpdemo";
    if (in_examples && line.starts_with(request)) examples.push_back(TroffArguments(line.substr(request.size())));
  }
  return examples;
}

// fpdemo's arguments of each indented scripts/run.sh line, its comment left out.
std::vector<std::string> ReadmeExamples() {
  std::vector<std::string> examples;
  const std::string_view command = "    scripts/run.sh";
  for (const std::string& line : Lines(kSourceDir / "README.md")) {
    if (line.starts_with(command)) examples.push_back(line.substr(command.size(), line.find(" #") - command.size()));
  }
  return examples;
}

bool OpensAWindow(const std::string& arguments) {
  for (const char* option : {"--headless", "--bench", "--costs", "--help"}) {
    if (arguments.find(option) != std::string::npos) return false;
  }
  return true;
}

void ExpectEachEndsWithStatus0(const std::vector<std::string>& examples) {
  int run = 0;
  for (const std::string& arguments : examples) {
    if (OpensAWindow(arguments)) continue;
    SCOPED_TRACE("fpdemo" + arguments);
    const fpdemo_test::TempDir work;  // snapshots go to the directory it starts in
    const fpdemo_test::CommandResult result = fpdemo_test::RunFpdemoCommand(
        arguments + " --timeout 120", {.directory = work.path(), .standard_output = "/dev/null"});
    EXPECT_EQ(result.exit_status, 0) << result.output;
    ++run;
  }
  EXPECT_GT(run, 0) << "no example found";
}

TEST(DocumentedExamples, TroffArgumentsReadAsTheManPageShowsThem) {
  EXPECT_EQ(TroffArguments(R"( \-\-headless \-\-keys """E snap""")"), R"( --headless --keys "E snap")");
}

TEST(DocumentedExamples, ManPageExamplesEndWithStatus0) { ExpectEachEndsWithStatus0(ManPageExamples()); }

TEST(DocumentedExamples, ReadmeExamplesEndWithStatus0) { ExpectEachEndsWithStatus0(ReadmeExamples()); }

}  // namespace
