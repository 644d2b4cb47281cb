// The 80386 model against the measurements it is calibrated on, every row
// with the coprocessor and with the emulator, within the tolerance the
// README states; and the README's account of the worst row.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charged_work.h"

namespace {

using machines_test::Work;
using pc::FloatPath;
using pc::FloatWork;

// The README's "within 15 %".
constexpr double kTolerancePercent = 15;

// A 16 MHz 80386 with a 16 MHz 80387, MS-DOS 3.30, a C compiler of 1988 with
// its emulator and math library, double values in memory: microseconds per
// statement, each with its loop.
struct Measurement {
  const char* statement;
  Work work;
  double loop_us;
  double coprocessor_us, emulation_us;
};

// An arithmetic row's loop, as measured.
constexpr double kLoopUs = 1.3;
// A library row's loop counts a long integer: besides the int loop's
// increment, compare and branch, an ADC to memory and the second word
// loaded, compared and branched on, about 56 cycles in all (an estimate).
constexpr double kLongLoopUs = 56 / 16.0;

std::vector<Measurement> Measurements() {
  using machines_test::StatementWorkOf;
  return {
      {"add", StatementWorkOf("z = x + y"), kLoopUs, 13.0, 172},
      {"subtract", StatementWorkOf("z = x - y"), kLoopUs, 13.0, 177},
      {"multiply", StatementWorkOf("z = x * y"), kLoopUs, 14.2, 222},
      {"divide", StatementWorkOf("z = x / y"), kLoopUs, 16.8, 255},
      {"sum += a[i] * y[j]",
       {{FloatWork::kLoadFloat64, 3}, {FloatWork::kMul, 1}, {FloatWork::kAdd, 1}, {FloatWork::kStoreFloat64, 1}},
       kLoopUs,
       20.2,
       310},
      {"a[i] *= scalar", StatementWorkOf("z = x * y"), kLoopUs, 15.1, 225},
      {"sin(x)", StatementWorkOf("y = sin(x)"), kLongLoopUs, 123, 2470},
      {"cos(x)", StatementWorkOf("y = cos(x)"), kLongLoopUs, 126, 2530},
      {"atan(x)", StatementWorkOf("y = atan(x)"), kLongLoopUs, 87, 2300},
      {"log(x)", StatementWorkOf("y = log(x)"), kLongLoopUs, 85, 1850},
      {"sqrt(x)", StatementWorkOf("y = sqrt(x)"), kLongLoopUs, 55, 570},
      {"pow(x, y)", StatementWorkOf("z = pow(x, y)"), kLongLoopUs, 171, 3860},
  };
}

struct Deviation {
  std::string statement;
  FloatPath path;
  double modelled_us, measured_us;
  double Percent() const { return (modelled_us / measured_us - 1) * 100; }
};

std::vector<Deviation> Deviations() {
  std::vector<Deviation> deviations;
  for (const Measurement& m : Measurements()) {
    for (const FloatPath path : {FloatPath::kCoprocessor, FloatPath::kEmulator}) {
      deviations.push_back(
          {m.statement, path,
           machines_test::ChargedMicroseconds(pc::MachineModel::k386, path, m.work) + m.loop_us,
           path == FloatPath::kCoprocessor ? m.coprocessor_us : m.emulation_us});
    }
  }
  return deviations;
}

const char* PathName(FloatPath path) {
  return path == FloatPath::kCoprocessor ? "with the coprocessor" : "under the emulator";
}

TEST(Calibration, The386ReproducesEveryMeasuredRowOnBothPathsWithinTheTolerance) {
  for (const Deviation& d : Deviations()) {
    ASSERT_GT(d.modelled_us, 0) << d.statement;
    EXPECT_LE(std::abs(d.Percent()), kTolerancePercent)
        << d.statement << " " << PathName(d.path) << ": " << d.modelled_us << " us, measured " << d.measured_us;
  }
}

// The README with each run of spaces and line breaks made one space.
std::string ReadmeText() {
  std::ifstream file(FPDEMO_README);
  std::stringstream words;
  words << file.rdbuf();
  std::string text, word;
  while (words >> word) text += (text.empty() ? "" : " ") + word;
  return text;
}

TEST(Calibration, TheReadmeStatesTheToleranceAndTheWorstRowAsModelled) {
  const std::vector<Deviation> deviations = Deviations();
  const Deviation* worst = &deviations.front();
  for (const Deviation& d : deviations)
    if (std::abs(d.Percent()) > std::abs(worst->Percent())) worst = &d;
  const std::string readme = ReadmeText();
  ASSERT_FALSE(readme.empty()) << FPDEMO_README;
  const std::string tolerance = "within " + std::to_string(static_cast<int>(kTolerancePercent)) + " %";
  EXPECT_NE(readme.find(tolerance), std::string::npos) << tolerance;
  const std::string worst_row = "`" + worst->statement + "` " + PathName(worst->path) + ", " +
                                std::to_string(static_cast<int>(std::lround(std::abs(worst->Percent())))) + " % " +
                                (worst->Percent() < 0 ? "under" : "over") + " the measurement";
  EXPECT_NE(readme.find(worst_row), std::string::npos) << worst_row;
}

}  // namespace
