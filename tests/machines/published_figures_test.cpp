// The XT's and the AT's models against published timings of single
// instructions: Intel's 8087 data sheet, in its table of the execution times
// of selected actions, gives approximate microseconds at a 5 MHz clock for
// the 8087 and for Intel's own emulator on a 5 MHz 8086.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/pc/machine_models.h"

namespace {

struct Action {
  const char* action;
  std::string_view instruction;  // the form the model gives it
  double coprocessor_us, emulator_us;
};

// Multiply and divide in their forms with a double's long significand.
const Action kActions[] = {
    {"add", "FADD ST,ST(i)", 17, 1600},
    {"multiply (extended precision)", "FMUL ST,ST(i)", 27, 2100},
    {"divide", "FDIV ST,ST(i)", 39, 3200},
    {"compare", "FCOM ST(i)", 9, 1300},
    {"load (double precision)", "FLD m64", 10, 1700},
    {"store (double precision)", "FSTP m64", 21, 1200},
    {"square root", "FSQRT", 36, 19600},
    {"tangent", "FPTAN", 90, 13000},
    {"exponentiation", "F2XM1", 100, 17100},
};
constexpr double kDataSheetHz = 5e6;

const pc::InstructionCost* Find(const std::vector<pc::InstructionCost>& costs, std::string_view instruction) {
  for (const pc::InstructionCost& cost : costs)
    if (cost.instruction == instruction) return &cost;
  return nullptr;
}

// The 80287 takes the 8087's clocks, so the AT's table is held to the same
// figures; the data sheet rounds its times, so within a tenth.
TEST(PublishedFigures, The8087sAndThe80287sCyclesTakeTheDataSheetsTimesOfSelectedActions) {
  for (const pc::MachineModel model : {pc::MachineModel::kXt, pc::MachineModel::kAt}) {
    const std::vector<pc::InstructionCost> costs = pc::InstructionCosts(model);
    for (const Action& a : kActions) {
      const pc::InstructionCost* cost = Find(costs, a.instruction);
      ASSERT_NE(cost, nullptr) << a.instruction;
      const double us_at_5_mhz = cost->coprocessor_cycles / kDataSheetHz * 1e6;
      EXPECT_NEAR(us_at_5_mhz / a.coprocessor_us, 1.0, 0.10)
          << pc::MachineModelInfoOf(model).name << " " << a.action << ": " << us_at_5_mhz << " us";
    }
  }
}

// Intel's emulator kept every exception and rounding of the 8087 exact and was
// known as slow; a compiler's emulator of 1988 is faster on the XT's slower
// 8088, but of the same kind: each action takes it between an eighth of
// Intel's time and all of it.
TEST(PublishedFigures, TheXtsEmulatorIsFasterThanIntelsOnA5MHz8086ButOfItsOrder) {
  const std::vector<pc::InstructionCost> costs = pc::InstructionCosts(pc::MachineModel::kXt);
  for (const Action& a : kActions) {
    const pc::InstructionCost* cost = Find(costs, a.instruction);
    ASSERT_NE(cost, nullptr) << a.instruction;
    const double emulation_us = static_cast<double>(cost->emulation_ps) / 1e6;
    EXPECT_LT(emulation_us, a.emulator_us) << a.action;
    EXPECT_GT(emulation_us, a.emulator_us / 8) << a.action;
  }
}

}  // namespace
