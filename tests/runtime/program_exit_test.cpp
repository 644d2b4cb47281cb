/*
 * Checks the two ways of leaving code early: ending the program, seen here as a ProgramExit
 * exception, and jumping back to the innermost return point with a value.
 */
#include "platform/runtime/program_exit.h"

#include <gtest/gtest.h>

#include "platform/pc/host_hooks.h"
#include "platform/runtime/nonlocal_return.h"

namespace {

int ExitStatusOf(int status) {
  try {
    runtime::ExitProgram(status);
  } catch (const pc::ProgramExit& exit) {
    return exit.status;
  }
  // Lies outside the range of a byte, so it shows that no exception arrived.
  return -1000;
}

TEST(ExitProgram, GivesTheStatusAsAByte) {
  EXPECT_EQ(ExitStatusOf(0), 0);
  EXPECT_EQ(ExitStatusOf(1), 1);
  EXPECT_EQ(ExitStatusOf(-1), 255);
  EXPECT_EQ(ExitStatusOf(-2), 254);
}

TEST(NonLocalReturn, NormalReturnGivesZero) {
  bool ran = false;
  EXPECT_EQ(runtime::RunWithReturnPoint([&] { ran = true; }), 0);
  EXPECT_TRUE(ran);
}

TEST(NonLocalReturn, JumpAbandonsTheRestOfTheBody) {
  int steps = 0;
  auto deep = [&] {
    ++steps;
    runtime::JumpToReturnPoint(7);
  };
  const int value = runtime::RunWithReturnPoint([&] {
    deep();
    ++steps;
  });
  EXPECT_EQ(value, 7);
  EXPECT_EQ(steps, 1);
}

TEST(NonLocalReturn, JumpWithZeroIsNotANormalReturn) {
  // Zero is the result of a body that ran to its end, so a jump with 0 is reported as 1.
  EXPECT_EQ(runtime::RunWithReturnPoint([] { runtime::JumpToReturnPoint(0); }), 1);
}

TEST(NonLocalReturn, InnermostReturnPointCatchesTheJump) {
  int inner = -1;
  // The inner point takes the jump, so the outer body ends normally and gives 0.
  const int outer = runtime::RunWithReturnPoint([&] { inner = runtime::RunWithReturnPoint([] { runtime::JumpToReturnPoint(2); }); });
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(outer, 0);
}

TEST(NonLocalReturn, ProgramExitPassesThrough) {
  EXPECT_THROW(runtime::RunWithReturnPoint([] { runtime::ExitProgram(3); }), pc::ProgramExit);
}

}  // namespace
