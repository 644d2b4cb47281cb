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

// A real moment within video frame 300, 5 ms after it began.
constexpr int64_t kInFrame = 300 * host::kVideoFrameNs + 5 * kMs;

TEST(Pacer, PollSleepsOnlyOnceTheVirtualClockReachesALaterFrame) {
  host::Pacer pacer;
  pacer.Anchor(0, kInFrame);
  const int64_t to_next_frame = host::kVideoFrameNs - 5 * kMs;
  EXPECT_EQ(pacer.SleepAtPoll(to_next_frame - 1, kInFrame), 0) << "still within the frame real time is in";
  EXPECT_EQ(pacer.SleepAtPoll(to_next_frame, kInFrame), to_next_frame) << "until the next frame begins";
  EXPECT_EQ(pacer.SleepAtPoll(to_next_frame + 2 * host::kVideoFrameNs + kMs, kInFrame),
            to_next_frame + 2 * host::kVideoFrameNs)
      << "until the frame the virtual moment falls in begins";
}

TEST(Pacer, PollWakesAtAFrameStartLessThanAFrameBehindTheVirtualClock) {
  for (const int64_t lead : {int64_t{0}, 3 * kMs, 11 * kMs, 12 * kMs, 20 * kMs, 45 * kMs, 170 * kMs}) {
    host::Pacer pacer;
    pacer.Anchor(0, kInFrame);
    const int64_t woken = kInFrame + pacer.SleepAtPoll(lead, kInFrame);
    const int64_t lead_then = pacer.RealAt(lead) - woken;
    EXPECT_GE(lead_then, 0) << lead;
    EXPECT_LT(lead_then, host::kVideoFrameNs) << lead;
    EXPECT_TRUE(woken == kInFrame || woken == host::VideoFrameStart(woken)) << lead;
    EXPECT_EQ(pacer.VirtualAt(woken), woken - kInFrame) << "the anchor stays";
  }
}

TEST(Pacer, PostponingKeepsTheLeadAndTheLag) {
  host::Pacer pacer;
  pacer.Anchor(0, kStartReal);
  const int64_t pause = 2'000 * kMs;
  EXPECT_EQ(pacer.SleepBefore(300 * kMs, kStartReal + 100 * kMs), 200 * kMs);
  pacer.Postpone(pause);
  EXPECT_EQ(pacer.SleepBefore(300 * kMs, kStartReal + 100 * kMs + pause), 200 * kMs);
  // 20 ms behind (within what is made up) before a pause, and after it.
  EXPECT_EQ(pacer.SleepBefore(300 * kMs, kStartReal + 320 * kMs + pause), 0);
  pacer.Postpone(pause);
  const int64_t resumed = kStartReal + 320 * kMs + 2 * pause;
  EXPECT_EQ(pacer.SleepBefore(300 * kMs, resumed), 0);
  EXPECT_EQ(pacer.VirtualAt(resumed), 320 * kMs) << "the lag is made up, not given up";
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

TEST(VideoFrames, StartAtWholeFramesOfTheRealClock) {
  EXPECT_EQ(host::VideoFrameStart(kInFrame), 300 * host::kVideoFrameNs);
  EXPECT_EQ(host::VideoFrameStart(300 * host::kVideoFrameNs), 300 * host::kVideoFrameNs);
  EXPECT_EQ(host::VideoFrameStart(301 * host::kVideoFrameNs - 1), 300 * host::kVideoFrameNs);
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
