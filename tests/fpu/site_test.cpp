// Sites and the fix-up step: which instantiation a site runs, what the
// recorder is told and when, and how each emulator call form is rewritten.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/fpu/package.h"
#include "platform/fpu/site.h"
#include "platform/pc/machine.h"
#include "turtle_step.h"

namespace fpu_test {
namespace {

using Bytes = std::array<uint8_t, 3>;

// The bytes are copied during the call because the site pointer shows the rewritten code
// afterwards.
struct Report {
  int16_t length;
  uint8_t* site;
  Bytes bytes_at_call;
};
std::vector<Report> reports;

void Recorder(int16_t length, uint8_t* site) { reports.push_back({length, site, {site[0], site[1], site[2]}}); }

Bytes BytesOf(uint8_t* code) { return {code[0], code[1], code[2]}; }

class SiteTest : public ::testing::Test {
 protected:
  void Start(std::vector<const char*> environment, bool coprocessor = true) {
    pc::ResetMachine({.coprocessor = coprocessor}, nullptr);
    environment.push_back(nullptr);
    fpu::StartPackage(const_cast<char**>(environment.data()), &Recorder);
    reports.clear();
  }
  TestTurtle turtle{fpu::Float32Of(10.0f), fpu::Float32Of(-5.0f), fpu::Float32Of(30.0f), fpu::Float32Of(4.0f)};
};

TEST_F(SiteTest, FirstCoprocessorRunIsReportedBeforeTheRewrite) {
  Start({});
  FPU_SITE(step_site, TurtleStep, void(TestTurtle&));
  const Bytes before = BytesOf(step_site.Code());
  step_site(turtle);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].site, step_site.Code());
  EXPECT_EQ(reports[0].length, 2);
  EXPECT_EQ(reports[0].bytes_at_call, before);
  // The reported length of 2 covers the interrupt instruction alone, so the third byte, the
  // operand byte, must survive the rewrite.
  EXPECT_EQ(BytesOf(step_site.Code()), (Bytes{0x9B, 0xD9, before[2]}));
  step_site(turtle);
  step_site(turtle);
  EXPECT_EQ(reports.size(), 1u);
  // The very first run counts as native too: the fix-up happens before the routine is chosen, not
  // after an emulated run.
  EXPECT_EQ(turtle.native_runs, 3);
  EXPECT_EQ(turtle.emulated_runs, 0);
}

TEST_F(SiteTest, KindZeroRunsEmulatedAndNeverRewrites) {
  // The simulated machine does have a coprocessor here; the variable alone forces kind 0.
  Start({"87=N"});
  EXPECT_EQ(fpu::CoprocessorKind, 0);
  FPU_SITE(step_site, TurtleStep, void(TestTurtle&));
  step_site(turtle);
  step_site(turtle);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(step_site.Rewritten());
  EXPECT_EQ(turtle.emulated_runs, 2);
  EXPECT_EQ(turtle.native_runs, 0);
}

TEST_F(SiteTest, BothInstantiationsComputeTheSameStep) {
  Start({"87=N"});
  FPU_SITE(emulated_site, TurtleStep, void(TestTurtle&));
  // Each side steps its own copy, so both start from the same position and the fixture's turtle
  // stays as the starting point for the last check.
  TestTurtle emulated = turtle;
  for (int i = 0; i < 50; ++i) emulated_site(emulated);
  // The coprocessor kind is shared by all sites, so the emulated steps must be finished before
  // this restart changes it.
  Start({});
  FPU_SITE(native_site, TurtleStep, void(TestTurtle&));
  TestTurtle native = turtle;
  for (int i = 0; i < 50; ++i) native_site(native);
  EXPECT_EQ(emulated.emulated_runs, 50);
  EXPECT_EQ(native.native_runs, 50);
  EXPECT_EQ(native.x, emulated.x);
  EXPECT_EQ(native.y, emulated.y);
  // Without this check, two routines that both left the turtle in place would pass.
  EXPECT_NE(native.x, turtle.x);
}

// Two bare counters take the place of the two instantiations, so a site's choice can be seen
// without any floating-point work.
int native_calls = 0, emulated_calls = 0;
void NativeCall() { ++native_calls; }
void EmulatedCall() { ++emulated_calls; }

// Each emulator call form and what the fix-up step makes of it.
TEST_F(SiteTest, RewritesEveryFormAsTheTableSays) {
  struct Case {
    fpu::SiteCode code;
    bool rewritten;
    int16_t length;
    Bytes after;
  };
  // In the segment form the top two bits of the operand byte choose the prefix and the low three
  // the opcode. 0x47 has 01 on top, giving 36 for SS, and 7 below, giving D8 + 7 = DF. The plain
  // form adds its first argument to D8 in the same way.
  const Case cases[] = {
      {fpu::EmulatorCall(0, 0x06), true, 2, {0x9B, 0xD8, 0x06}},
      {fpu::EmulatorCall(7, 0xC1), true, 2, {0x9B, 0xDF, 0xC1}},
      {fpu::SegmentEmulatorCall(0x05), true, 3, {0x9B, 0x3E, 0xDD}},  // DS
      {fpu::SegmentEmulatorCall(0x47), true, 3, {0x9B, 0x36, 0xDF}},  // SS
      {fpu::SegmentEmulatorCall(0x81), true, 3, {0x9B, 0x2E, 0xD9}},  // CS
      {fpu::SegmentEmulatorCall(0xC3), true, 3, {0x9B, 0x26, 0xDB}},  // ES
      {fpu::EmulatorWait(), true, 2, {0x90, 0x9B, 0x90}},
      {fpu::SegmentEmulatorCall(0x25), false, 0, {0xCD, 0x3C, 0x25}},  // bit 5 set
      {fpu::SiteCode{{0xCD, 0x3E, 0x00}}, false, 0, {0xCD, 0x3E, 0x00}},
  };
  Start({});
  for (const Case& c : cases) {
    // A new site for each case starts from the unmodified bytes of the table.
    fpu::Site<void()> site(&NativeCall, &EmulatedCall, c.code);
    native_calls = emulated_calls = 0;
    reports.clear();
    // The first call meets the original bytes and the second what the first left behind, so a
    // single report shows that rewritten code is not fixed up again.
    site();
    site();
    EXPECT_EQ(BytesOf(site.Code()), c.after);
    if (c.rewritten) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].length, c.length);
      EXPECT_EQ(reports[0].bytes_at_call, (Bytes{c.code.bytes[0], c.code.bytes[1], c.code.bytes[2]}));
      EXPECT_EQ(native_calls, 2);
    } else {
      EXPECT_TRUE(reports.empty());
      // A form that is left alone runs emulated both times, even though a coprocessor is present.
      EXPECT_EQ(emulated_calls, 2);
    }
  }
}

TEST_F(SiteTest, WritingTheOldBytesBackMakesAnEmulatorCallAgain) {
  Start({});
  fpu::Site<void()> site(&NativeCall, &EmulatedCall, fpu::SegmentEmulatorCall(0x47));
  native_calls = emulated_calls = 0;
  site();
  ASSERT_EQ(reports.size(), 1u);
  const Bytes saved = reports[0].bytes_at_call;
  for (int i = 0; i < 3; ++i) site.Code()[i] = saved[static_cast<size_t>(i)];
  // With a coprocessor kind the restored call would simply be rewritten again, so the kind becomes
  // 0 before the site runs.
  fpu::CoprocessorKind = 0;
  fpu::InitialisePackage();
  site();
  EXPECT_EQ(native_calls, 1);
  EXPECT_EQ(emulated_calls, 1);
  EXPECT_EQ(BytesOf(site.Code()), saved);
}

}  // namespace
}  // namespace fpu_test
