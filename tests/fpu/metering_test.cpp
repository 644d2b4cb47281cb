// The cost meter and the floating-point package: a site runs the metered
// instantiation of its routine on a period machine and the unmetered one on
// today's computer; the metered one charges each operation of the routine and
// each library function once, as a whole; and a machine change inside a
// function charged as a whole leaves the new machine's meter as it is.
#include <gtest/gtest.h>

#include <vector>

#include "platform/fpu/math.h"
#include "platform/fpu/package.h"
#include "platform/fpu/site.h"
#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"
#include "turtle_step.h"

namespace fpu_test {
namespace {

using pc::FloatPath;
using pc::FloatWork;
using pc::MachineModel;

void StartMachine(MachineModel model, std::vector<const char*> environment = {}) {
  pc::ResetMachine({.model = model}, nullptr);
  environment.push_back(nullptr);
  fpu::StartPackage(const_cast<char**>(environment.data()), nullptr);
}

int metered_calls = 0, unmetered_calls = 0;
void MeteredCall() { ++metered_calls; }
void UnmeteredCall() { ++unmetered_calls; }

struct SiteCase {
  MachineModel model;
  const char* environment;  // "87=N" routes the site to the emulated routines
  bool metered;
};

TEST(Metering, ASiteRunsTheMeteredRoutineOnAPeriodMachineOnly) {
  const SiteCase cases[] = {{MachineModel::kAt, "", true},
                            {MachineModel::kXt, "87=N", true},
                            {MachineModel::kToday, "", false},
                            {MachineModel::kToday, "87=N", false}};
  for (const SiteCase& c : cases) {
    StartMachine(c.model, {c.environment});
    fpu::Site<void()> site({&MeteredCall, &UnmeteredCall}, {&MeteredCall, &UnmeteredCall});
    metered_calls = unmetered_calls = 0;
    site();
    site();
    EXPECT_EQ(metered_calls, c.metered ? 2 : 0) << pc::MachineModelInfoOf(c.model).name << " " << c.environment;
    EXPECT_EQ(unmetered_calls, c.metered ? 0 : 2) << pc::MachineModelInfoOf(c.model).name << " " << c.environment;
  }
}

int64_t Cost(FloatPath path, FloatWork work, int times) { return pc::CostPicoseconds(path, work) * times; }

// One turtle step: x += cos(heading) step and y += sin(heading) step, with
// the heading scaled to radians: five float loads, three multiplications,
// two additions, two float stores, one cosine and one sine, whatever the
// library functions compute inside.
TEST(Metering, ATurtleStepOnTheAtChargesItsOperationsAndEachLibraryFunctionOnce) {
  for (const char* environment : {"", "87=N"}) {
    StartMachine(MachineModel::kAt, {environment});
    const FloatPath path = *environment ? FloatPath::kEmulator : FloatPath::kCoprocessor;
    FPU_SITE(step_site, TurtleStep, void(TestTurtle&));
    TestTurtle turtle{fpu::Float32Of(1.0f), fpu::Float32Of(2.0f), fpu::Float32Of(30.0f), fpu::Float32Of(4.0f)};
    step_site(turtle);  // a first run may fix up the site
    const pc::Picoseconds before = pc::ChargedPicoseconds();
    step_site(turtle);
    const int64_t expected = Cost(path, FloatWork::kLoadFloat32, 5) + Cost(path, FloatWork::kMul, 3) +
                             Cost(path, FloatWork::kAdd, 2) + Cost(path, FloatWork::kStoreFloat32, 2) +
                             Cost(path, FloatWork::kCos, 1) + Cost(path, FloatWork::kSin, 1);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(pc::ChargedPicoseconds() - before, expected) << (*environment ? "emulated" : "coprocessor");
  }
}

MachineModel next_model;
fpu::Real<fpu::Unmetered<fpu::Native>> ChangeMachine(const fpu::Real<fpu::Unmetered<fpu::Native>>& x) {
  pc::TheMachine().UseModel(next_model);
  return x;
}

// Today's computer becomes the AT inside a library function: the work after
// it is charged at the AT's prices.
TEST(Metering, AMachineChangeInsideAWholeChargeLeavesThePeriodMachineCounting) {
  StartMachine(MachineModel::kToday);
  next_model = MachineModel::kAt;
  const fpu::Real<fpu::Native> x(fpu::Float64Of(0.5));
  fpu::ChargedAsWhole(FloatWork::kSin, &ChangeMachine, x);
  EXPECT_TRUE(pc::Metered());
  const pc::Picoseconds before = pc::ChargedPicoseconds();
  static_cast<void>(x + x);
  EXPECT_EQ(pc::ChargedPicoseconds() - before, Cost(FloatPath::kCoprocessor, FloatWork::kAdd, 1));
}

// The AT becomes today's computer inside one: the function was charged on
// the AT, and nothing after the change counts.
TEST(Metering, AMachineChangeInsideAWholeChargeLeavesTodaysComputerUncharged) {
  StartMachine(MachineModel::kAt);
  const int64_t sine_on_the_at = Cost(FloatPath::kCoprocessor, FloatWork::kSin, 1);
  next_model = MachineModel::kToday;
  const fpu::Real<fpu::Native> x(fpu::Float64Of(0.5));
  const pc::Picoseconds before = pc::ChargedPicoseconds();
  fpu::ChargedAsWhole(FloatWork::kSin, &ChangeMachine, x);
  EXPECT_FALSE(pc::Metered());
  EXPECT_EQ(pc::ChargedPicoseconds() - before, sine_on_the_at);
  const pc::Picoseconds after_change = pc::ChargedPicoseconds();
  fpu::Sin(x);
  EXPECT_EQ(pc::ChargedPicoseconds(), after_change);
}

}  // namespace
}  // namespace fpu_test
