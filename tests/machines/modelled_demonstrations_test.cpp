// Every timed demonstration, modelled on each period machine as fpdemo
// --bench runs it: the coprocessor is faster for each, the Julia set (almost
// pure arithmetic) by a wide margin on the 80386, and the notes the program
// shows without a coprocessor quote the default machine's ratios.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "demoscreen/coprocessor_note.h"
#include "data_reader.h"
#include "host/bench/timed_demonstrations.h"
#include "platform/pc/machine.h"

namespace {

using bench_support::Arithmetic;

struct ModelledTimes {
  std::string name;
  int64_t emulation_ns, coprocessor_ns;
  double Ratio() const { return static_cast<double>(emulation_ns) / static_cast<double>(coprocessor_ns); }
};

// The demonstrations' modelled times on `model`, measured once per machine.
const std::vector<ModelledTimes>& TimesOn(pc::MachineModel model) {
  static std::map<pc::MachineModel, std::vector<ModelledTimes>> measured;
  auto [entry, inserted] = measured.try_emplace(model);
  if (inserted) {
    std::filesystem::current_path(FPDEMO_DATA_DIR);  // the pictures are read from the current directory
    for (const bench_support::Demonstration& d : bench_support::AllDemonstrations()) {
      entry->second.push_back({std::string(d.name), TimeDemonstration(d, Arithmetic::kEmulation, true, model),
                               TimeDemonstration(d, Arithmetic::kCoprocessor, true, model)});
    }
  }
  return entry->second;
}

const pc::MachineModel kPeriodMachines[] = {pc::MachineModel::kXt, pc::MachineModel::kAt, pc::MachineModel::k386};

TEST(ModelledDemonstrations, TheCoprocessorIsFasterForEveryDemonstrationOnEveryPeriodMachine) {
  for (const pc::MachineModel model : kPeriodMachines) {
    for (const ModelledTimes& times : TimesOn(model)) {
      EXPECT_GT(times.coprocessor_ns, 0) << times.name;
      EXPECT_GT(times.emulation_ns, times.coprocessor_ns) << pc::MachineModelInfoOf(model).name << " " << times.name;
    }
  }
}

TEST(ModelledDemonstrations, TheJuliaSetTakesTheEmulatorAtLeastTenTimesAsLongOnThe386) {
  for (const ModelledTimes& times : TimesOn(pc::MachineModel::k386)) {
    if (times.name == "Julia set") {
      EXPECT_GE(times.Ratio(), 10.0);
      return;
    }
  }
  FAIL() << "no Julia set among the timed demonstrations";
}

TEST(ModelledDemonstrations, AreTheSameOnEveryRun) {
  const std::vector<ModelledTimes>& first = TimesOn(pc::MachineModel::kAt);
  const std::span<const bench_support::Demonstration> demonstrations = bench_support::AllDemonstrations();
  for (std::size_t i = 0; i < demonstrations.size(); ++i) {
    EXPECT_EQ(TimeDemonstration(demonstrations[i], Arithmetic::kEmulation, true, pc::MachineModel::kAt),
              first[i].emulation_ns)
        << first[i].name;
    EXPECT_EQ(TimeDemonstration(demonstrations[i], Arithmetic::kCoprocessor, true, pc::MachineModel::kAt),
              first[i].coprocessor_ns)
        << first[i].name;
  }
}

// The first number in a note such as "up to 7 times faster".
int QuotedFactor(const std::string& note) {
  const auto digit =
      std::find_if(note.begin(), note.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return digit == note.end() ? -1 : std::stoi(std::string(digit, note.end()));
}

TEST(ModelledDemonstrations, TheNotesOfEveryLanguageQuoteTheDefaultMachinesRatiosRoundedDown) {
  const std::vector<ModelledTimes>& times = TimesOn(pc::MachineSettings{}.model);
  const std::vector<data_files::LanguageFile> languages = data_files::ReadLanguageFiles();
  ASSERT_FALSE(languages.empty());
  // Demonstration n of the note table is entry n - 1 of the timed demonstrations.
  ASSERT_GE(times.size(), demoscreen::CoprocessorNoteTable.size());
  for (const data_files::LanguageFile& language : languages) {
    ASSERT_TRUE(language.error.empty()) << language.fileName << ": " << language.error;
    for (std::size_t i = 0; i < demoscreen::CoprocessorNoteTable.size(); ++i) {
      const int message = demoscreen::CoprocessorNoteTable[i];
      EXPECT_EQ(QuotedFactor(language.messages[static_cast<std::size_t>(message)]),
                static_cast<int>(std::floor(times[i].Ratio())))
          << language.fileName << " message " << message << " (" << times[i].name << ", ratio " << times[i].Ratio()
          << ")";
    }
  }
}

}  // namespace
