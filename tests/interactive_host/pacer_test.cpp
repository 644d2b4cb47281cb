#include "host/interactive/pacer.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kMs = 1'000'000;
constexpr int64_t kStartReal = 5'000 * kMs;  // the steady clock does not start at 0

TEST(Pacer, FirstCallAnchorsWithoutSleeping) {
  host::Pacer pacer;
  EXPECT_FALSE(pacer.Anchored());
  EXPECT_EQ(pacer.SleepBefore(700 * kMs, kStartReal), 0);
  EXPECT_TRUE(pacer.Anchored());
  EXPECT_EQ(pacer.VirtualAt(kStartReal + 30 * kMs), 730 * kMs);
  EXPECT_EQ(pacer.RealAt(800 * kMs), kStartReal + 100 * kMs);
}

TEST(Pacer, SleepsUntilRealTimeReachesTheVirtualMoment) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  EXPECT_EQ(pacer.SleepBefore(25 * kMs, kStartReal + 10 * kMs), 15 * kMs);
  EXPECT_EQ(pacer.SleepBefore(25 * kMs, kStartReal + 25 * kMs), 0);
  EXPECT_EQ(pacer.SleepBefore(25 * kMs, kStartReal + 26 * kMs), 0);
}

TEST(Pacer, PollSleepsOnlyPastAFrameAndThenUntilAFrameBehind) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  EXPECT_EQ(pacer.SleepAtPoll(host::Pacer::kPollLeadNs, kStartReal), 0);
  const int64_t lead = host::Pacer::kPollLeadNs + 1;
  const int64_t sleep = pacer.SleepAtPoll(lead, kStartReal);
  EXPECT_EQ(sleep, lead + host::Pacer::kPollLagNs);
  EXPECT_LE(host::Pacer::kPollLeadNs, host::Pacer::kFrameNs) << "the virtual clock never leads by more than a frame";
}

TEST(Pacer, SleepingIntoTheLagKeepsTheAnchor) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  const int64_t lead = host::Pacer::kPollLeadNs + kMs;
  const int64_t woke = kStartReal + pacer.SleepAtPoll(lead, kStartReal) + 2 * kMs;  // woken a little late
  EXPECT_EQ(pacer.SleepAtPoll(lead, woke), 0);
  EXPECT_EQ(pacer.VirtualAt(woke), woke - kStartReal) << "the frame behind is worked off, not given up";
}

TEST(Pacer, SmallLagIsMadeUpWithoutReanchoring) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  const int64_t behind = host::Pacer::kMaxLagNs - kMs;
  EXPECT_EQ(pacer.SleepBefore(0, kStartReal + behind), 0);
  // The virtual clock catches up without a sleep and is paced from the old anchor.
  EXPECT_EQ(pacer.SleepBefore(behind + 3 * kMs, kStartReal + behind), 3 * kMs);
}

TEST(Pacer, LargeLagReanchorsInsteadOfRushing) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  const int64_t stall = 2'000 * kMs;
  EXPECT_EQ(pacer.SleepBefore(10 * kMs, kStartReal + stall), 0);
  // From the new anchor on, virtual work is paced again at once.
  EXPECT_EQ(pacer.SleepBefore(14 * kMs, kStartReal + stall), 4 * kMs);
  EXPECT_EQ(pacer.VirtualAt(kStartReal + stall + 50 * kMs), 60 * kMs);
}

TEST(Pacer, PollAlsoReanchorsAfterAStall) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  EXPECT_EQ(pacer.SleepAtPoll(0, kStartReal + 500 * kMs), 0);
  EXPECT_EQ(pacer.VirtualAt(kStartReal + 500 * kMs), 0);
}

TEST(Pacer, KeyMomentsFollowTheAnchor) {
  host::Pacer pacer;
  pacer.Anchor(3'000 * kMs, kStartReal);
  // A key typed 120 ms of real time after the anchor belongs 120 ms after it on the virtual clock.
  EXPECT_EQ(pacer.VirtualAt(kStartReal + 120 * kMs), 3'120 * kMs);
  pacer.Anchor(3'500 * kMs, kStartReal + 200 * kMs);
  EXPECT_EQ(pacer.VirtualAt(kStartReal + 250 * kMs), 3'550 * kMs);
}

TEST(Pacer, ReleasedPacerAnchorsAfresh) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  pacer.Release();
  EXPECT_EQ(pacer.SleepBefore(900 * kMs, kStartReal + 1 * kMs), 0);
  EXPECT_EQ(pacer.RealAt(900 * kMs), kStartReal + 1 * kMs);
}

}  // namespace
