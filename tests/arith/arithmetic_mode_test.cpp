// The mode switch over real sites: what is logged, what is restored and in
// which order, and the edge cases of switching twice and of a failed record.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "arith/arithmetic_mode.h"
#include "counted_step.h"
#include "platform/fpu/package.h"
#include "platform/fpu/site.h"
#include "platform/pc/machine.h"

namespace arith_test {
namespace {

using Bytes = std::array<uint8_t, 3>;

FPU_SITE(site_a, CountedStep, void(Runs&));
FPU_SITE(site_b, CountedStep, void(Runs&), fpu::SegmentEmulatorCall(0x87));
const Bytes kOriginalA = {0xCD, 0x35, 0xC1};  // the default form, EmulatorCall(1)
const Bytes kOriginalB = {0xCD, 0x3C, 0x87};

std::vector<uint8_t*> LoggedSites() {
  std::vector<uint8_t*> sites;
  for (const FixupRecord* r = FixupLog.head; r; r = r->next) sites.push_back(r->site);
  return sites;
}

int allocations_before_failure = -1;
FixupRecord* FailingSource() {
  if (allocations_before_failure == 0) return nullptr;
  --allocations_before_failure;
  return new FixupRecord;
}

// The program at start-up: the package started with the recorder, and the
// state that the frame's prerequisites check sets.
class ArithmeticModeTest : public ::testing::Test {
 protected:
  void Start(std::vector<const char*> environment, bool coprocessor = true) {
    SetFixupRecordSource(nullptr);
    FixupRecording = 1;
    UseEmulation();  // releases what an earlier test logged
    pc::ResetMachine({.coprocessor = coprocessor}, nullptr);
    for (int i = 0; i < 3; ++i) {  // the program as loaded
      site_a.Code()[i] = kOriginalA[static_cast<size_t>(i)];
      site_b.Code()[i] = kOriginalB[static_cast<size_t>(i)];
    }
    environment.push_back(nullptr);
    fpu::StartPackage(const_cast<char**>(environment.data()), &RecordFixup);
    SavedCoprocessorKind = fpu::CoprocessorKind;
    CoprocessorPresent = pc::TheMachine().EquipmentReportsCoprocessor() ? 1 : 0;
    ArithmeticMode = CoprocessorPresent ? kCoprocessorMode : kEmulationMode;
  }
  void TearDown() override { SetFixupRecordSource(nullptr); }

  Runs runs;
};

Bytes BytesOf(fpu::Site<void(Runs&)>& site) { return {site.Code()[0], site.Code()[1], site.Code()[2]}; }

TEST_F(ArithmeticModeTest, CoprocessorFromTheStartLogsEachSiteOnce) {
  Start({});
  ASSERT_EQ(LoggedSites().size(), 1u);  // the package's reset
  site_b(runs);
  site_a(runs);
  site_b(runs);
  site_a(runs);
  const std::vector<uint8_t*> logged = LoggedSites();
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[1], site_b.Code());
  EXPECT_EQ(logged[2], site_a.Code());
  EXPECT_EQ(FixupLog.tail->site, site_a.Code());
  const FixupRecord* b = FixupLog.head->next;
  EXPECT_EQ(b->length, 3);
  EXPECT_EQ((Bytes{b->saved[0], b->saved[1], b->saved[2]}), kOriginalB);
  EXPECT_EQ(runs.native, 4);
  EXPECT_EQ(runs.emulated, 0);
}

TEST_F(ArithmeticModeTest, UseEmulationRestoresEverySiteAndEmulatesFromThenOn) {
  Start({});
  site_a(runs);
  site_b(runs);
  ASSERT_TRUE(site_a.Rewritten() && site_b.Rewritten());
  UseEmulation();
  EXPECT_EQ(BytesOf(site_a), kOriginalA);
  EXPECT_EQ(BytesOf(site_b), kOriginalB);
  EXPECT_EQ(fpu::CoprocessorKind, 0);
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(FixupLog.head, nullptr);
  EXPECT_EQ(FixupLog.tail, nullptr);
  site_a(runs);
  site_b(runs);
  site_a(runs);
  EXPECT_EQ(runs.native, 2);
  EXPECT_EQ(runs.emulated, 3);
  EXPECT_EQ(FixupLog.head, nullptr);
}

TEST_F(ArithmeticModeTest, RestoresInLogOrder) {
  Start({"87=N"});
  uint8_t code[4] = {0xCD, 0x3C, 0x47, 0x11};
  RecordFixup(3, code);
  code[0] = 0x9B, code[1] = 0x36, code[2] = 0xDF;
  RecordFixup(2, code + 1);  // a later rewrite over part of the first
  code[1] = 0xAA, code[2] = 0xBB;
  UseEmulation();
  // The first record writes CD 3C 47, the second then 36 DF over bytes 1-2.
  EXPECT_EQ((Bytes{code[0], code[1], code[2]}), (Bytes{0xCD, 0x36, 0xDF}));
  EXPECT_EQ(code[3], 0x11);
}

TEST_F(ArithmeticModeTest, AfterASwitchFromEmulationTheResetIsTheFirstRecord) {
  Start({});
  site_a(runs);
  UseEmulation();
  site_a(runs);
  UseCoprocessor();
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_EQ(fpu::CoprocessorKind, 3);
  ASSERT_NE(FixupLog.head, nullptr);
  EXPECT_EQ(FixupLog.head->length, 2);  // the package's fninit, CD 37 (E3)
  EXPECT_EQ(FixupLog.head->saved[0], 0xCD);
  EXPECT_EQ(FixupLog.head->saved[1], 0x37);
  EXPECT_EQ(FixupLog.head, FixupLog.tail);
  site_b(runs);
  site_a(runs);
  const std::vector<uint8_t*> logged = LoggedSites();
  ASSERT_EQ(logged.size(), 3u);
  EXPECT_EQ(logged[1], site_b.Code());
  EXPECT_EQ(logged[2], site_a.Code());
  EXPECT_EQ(runs.emulated, 1);
  EXPECT_EQ(runs.native, 3);
}

TEST_F(ArithmeticModeTest, UseEmulationTwiceChangesNothingMore) {
  Start({});
  site_a(runs);
  UseEmulation();
  site_a(runs);
  UseEmulation();
  EXPECT_EQ(fpu::CoprocessorKind, 0);
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(FixupLog.head, nullptr);
  EXPECT_EQ(BytesOf(site_a), kOriginalA);
  site_a(runs);
  EXPECT_EQ(runs.emulated, 2);
}

TEST_F(ArithmeticModeTest, UseCoprocessorTwiceAddsNoRecordsForRewrittenSites) {
  Start({});
  UseEmulation();
  UseCoprocessor();
  site_a(runs);
  site_b(runs);
  const std::vector<uint8_t*> after_first = LoggedSites();
  UseCoprocessor();
  site_a(runs);
  site_b(runs);
  EXPECT_EQ(LoggedSites(), after_first);
  EXPECT_EQ(after_first.size(), 3u);
  EXPECT_EQ(runs.native, 4);
}

// A calculation after the first failed record: emulation is asked for, but
// both runs use the coprocessor.
TEST_F(ArithmeticModeTest, AFailedRecordLeavesBothRunsOnTheCoprocessor) {
  Start({});
  allocations_before_failure = 1;
  SetFixupRecordSource(&FailingSource);
  site_a(runs);  // logged
  site_b(runs);  // the allocation fails: recording off, log released
  EXPECT_EQ(FixupRecording, 0);
  EXPECT_EQ(FixupLog.head, nullptr);
  EXPECT_EQ(FixupLog.tail, nullptr);
  EXPECT_TRUE(site_b.Rewritten());

  UseEmulation();
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_EQ(fpu::CoprocessorKind, 3);
  EXPECT_TRUE(site_a.Rewritten());
  site_a(runs);
  UseCoprocessor();
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  site_a(runs);
  EXPECT_EQ(runs.emulated, 0);
  EXPECT_EQ(runs.native, 4);
  EXPECT_EQ(FixupLog.head, nullptr);
}

// 87=N with a coprocessor installed: the mode says coprocessor, yet every
// site runs emulated, before and after a switch to the coprocessor.
TEST_F(ArithmeticModeTest, EmulationForcedByTheEnvironmentDespiteACoprocessor) {
  Start({"87=N"}, true);
  EXPECT_EQ(fpu::CoprocessorKind, 0);
  EXPECT_EQ(CoprocessorPresent, 1);
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  site_a(runs);
  UseCoprocessor();
  site_a(runs);
  site_b(runs);
  EXPECT_EQ(runs.emulated, 3);
  EXPECT_EQ(runs.native, 0);
  EXPECT_EQ(FixupLog.head, nullptr);
}

TEST_F(ArithmeticModeTest, BothPathsComputeTheSameValues) {
  Start({});
  Runs native_runs, emulated_runs;
  for (int i = 0; i < 10; ++i) site_a(native_runs);
  UseEmulation();
  for (int i = 0; i < 10; ++i) site_a(emulated_runs);
  EXPECT_EQ(native_runs.native, 10);
  EXPECT_EQ(emulated_runs.emulated, 10);
  EXPECT_EQ(native_runs.value, emulated_runs.value);
}

}  // namespace
}  // namespace arith_test
