// The package's start-up: the coprocessor kind from the environment
// variable 87 and the probe, and the reset as the first fixed-up site.
#include <gtest/gtest.h>

#include <vector>

#include "platform/fpu/package.h"
#include "platform/pc/machine.h"

namespace {

std::vector<int16_t> lengths;
std::vector<uint8_t> first_bytes;
void Recorder(int16_t length, uint8_t* site) {
  lengths.push_back(length);
  first_bytes.assign(site, site + length);
}

int16_t KindAfterStart(std::vector<const char*> environment, bool coprocessor) {
  pc::ResetMachine({.coprocessor = coprocessor}, nullptr);
  environment.push_back(nullptr);
  fpu::StartPackage(const_cast<char**>(environment.data()), nullptr);
  return fpu::CoprocessorKind;
}

TEST(Package, KindFromTheEnvironmentAndTheProbe) {
  struct Case {
    std::vector<const char*> environment;
    bool coprocessor;
    int16_t kind;
  };
  const Case cases[] = {
      {{"PATH=/bin", "HOME=/"}, true, 3},
      {{"PATH=/bin"}, false, 0},
      {{"87=N"}, true, 0},
      {{"87="}, true, 0},
      {{"87=Y"}, true, 1},
      {{"87=y"}, false, 1},
      {{"87=yes", "A=1", "87=n"}, true, 2},
      {{"87=N", "87=N"}, true, 1},
      {{"87", "870=N", "X87=N", "87 =N"}, true, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(KindAfterStart(c.environment, c.coprocessor), c.kind);
}

TEST(Package, NoEnvironmentAtAll) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  fpu::StartPackage(nullptr, nullptr);
  EXPECT_EQ(fpu::CoprocessorKind, 3);
}

// The reset at start-up is itself an emulator call (fninit, DB E3), so with
// a coprocessor the package's own initialisation makes the first rewrite.
TEST(Package, InitialisationFixesUpItsResetOnce) {
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  lengths.clear();
  const char* environment[] = {nullptr};
  fpu::StartPackage(const_cast<char**>(environment), &Recorder);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_EQ(lengths[0], 2);
  EXPECT_EQ(first_bytes, (std::vector<uint8_t>{0xCD, 0x37}));
  fpu::ResetFloatingPoint();
  EXPECT_EQ(lengths.size(), 1u);
}

}  // namespace
