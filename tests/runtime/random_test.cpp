/*
 * Compares the runtime's random numbers with a second copy of the rule computed here. The
 * generator keeps one shared state that StartRuntime sets back to 1, so each test calls it before
 * drawing.
 */
#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/runtime/startup.h"

namespace {

TEST(Random, FollowsTheLinearCongruentialRuleFromStateOne) {
  runtime::StartRuntime();
  uint32_t state = 1;
  for (int i = 0; i < 1000; ++i) {
    // Unsigned arithmetic wraps at 32 bits as the rule needs. The first state is 22695478, whose
    // upper half is 346.
    state = state * 22695477u + 1u;
    ASSERT_EQ(runtime::Random(), static_cast<int>((state >> 16) & 0x7FFF)) << "draw " << i;
  }
}

TEST(Random, FirstDrawAfterStartIs346AndLaterDrawsGoOn) {
  runtime::StartRuntime();
  const int first = runtime::Random();
  EXPECT_EQ(first, 346);
  EXPECT_NE(runtime::Random(), first) << "the state is shared and not reseeded";
  runtime::StartRuntime();
  EXPECT_EQ(runtime::Random(), 346) << "a fresh program starts from state 1";
}

TEST(Random, StaysWithinRange) {
  runtime::StartRuntime();
  for (int i = 0; i < 10000; ++i) {
    const int r = runtime::Random();
    ASSERT_GE(r, 0);
    ASSERT_LE(r, runtime::kRandomMax);
  }
}

}  // namespace
