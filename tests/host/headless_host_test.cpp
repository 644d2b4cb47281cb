#include "host/headless/headless_host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/exit_status.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "support/temp_dir.h"

namespace host {
namespace {

class HeadlessHostTest : public testing::Test {
 protected:
  void Start(const std::string& script) { StartWritingInto(script, snaps_.path()); }
  // A failed ASSERT in here leaves only this helper, not the test that called it.
  void StartWritingInto(const std::string& script, const std::filesystem::path& snap_dir) {
    std::vector<ScriptToken> tokens;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(script, tokens, error)) << error;
    host_ = std::make_unique<HeadlessHost>(std::move(tokens), SnapshotWriter(snap_dir, false));
    pc::MachineSettings settings;
    // The tests compare clock times to the nanosecond, so time must move only by what they ask
    // for.
    settings.frozen_clock = true;
    settings.model = pc::MachineModel::kToday;
    // The machine gets a plain pointer while host_ keeps the ownership, so the host has to stay
    // alive as long as the machine is used.
    pc::ResetMachine(settings, host_.get());
  }

  // What a poll finds waiting, taken out of the queue.
  std::string Poll() {
    // KeyWaiting is the poll that lets the host act. Popping the queue directly afterwards takes
    // the key without a second poll or a blocking read.
    pc::Machine& m = pc::TheMachine();
    if (!m.KeyWaiting()) return "";
    return std::string(1, static_cast<char>(m.keyboard.Pop().character));
  }

  // The exit status a poll ends the program with; -1 when it returns.
  static int PollExit() {
    // A key that the poll finds is left in the queue, unlike with Poll.
    try {
      pc::TheMachine().KeyWaiting();
    } catch (const pc::ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  int Snapshots() const {
    int count = 0;
    // Snapshots are counted by their .txt files, so files of other kinds in the directory change
    // nothing.
    for (const auto& entry : std::filesystem::directory_iterator(snaps_.path())) count += entry.path().extension() == ".txt";
    return count;
  }

  // Declared before host_ and so destroyed after it: the directory outlasts the host that writes
  // into it.
  fpdemo_test::TempDir snaps_;
  std::unique_ptr<HeadlessHost> host_;
};

TEST_F(HeadlessHostTest, HandsOverOneKeyPerPoll) {
  Start("a b");
  pc::Machine& m = pc::TheMachine();
  EXPECT_TRUE(m.KeyWaiting());
  // The second poll must not queue b while a is unread. The second read below then fetches b from
  // the script without a poll before it.
  EXPECT_TRUE(m.KeyWaiting());
  EXPECT_EQ(m.ReadKey().character, 'a') << "a key waits in the queue until read";
  EXPECT_EQ(m.ReadKey().character, 'b');
  EXPECT_FALSE(m.KeyWaiting());
}

TEST_F(HeadlessHostTest, ReadWithTheScriptUsedUpEndsTheProgram) {
  Start("a");
  pc::Machine& m = pc::TheMachine();
  EXPECT_EQ(m.ReadKey().character, 'a');
  try {
    m.ReadKey();
    // Without this line a read that returned would let the test pass unnoticed.
    ADD_FAILURE() << "the read returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, kScriptExhaustedStatus);
  }
}

TEST_F(HeadlessHostTest, SnapWaitsUntilTheProgramBlocks) {
  Start("snap a");
  // The poll stops at the snap and hands over nothing. Only the read, which finds the queue empty,
  // counts as blocking: it takes the snapshot and then receives a.
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Snapshots(), 0);
  EXPECT_EQ(pc::TheMachine().ReadKey().character, 'a');
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(HeadlessHostTest, SnapNowIsTakenAtTheNextPoll) {
  Start("snap-now a");
  // The snapshot uses up no poll of its own, so the same poll goes on to hand over a.
  EXPECT_EQ(Poll(), "a");
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(HeadlessHostTest, PollHoldsTheNextKeysForThatManyPolls) {
  Start("poll:3 a");
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Poll(), "a");
}

TEST_F(HeadlessHostTest, DelayHoldsTheNextKeysForThatMuchDelay) {
  Start("delay:100 a");
  pc::Machine& m = pc::TheMachine();
  EXPECT_EQ(Poll(), "");
  // 60 of the 100 are not enough; the 40 that follow complete the sum, so delays add up across
  // polls.
  m.Delay(60);
  EXPECT_EQ(Poll(), "");
  m.Delay(40);
  EXPECT_EQ(Poll(), "a");
}

TEST_F(HeadlessHostTest, PageHoldsTheNextTokensUntilThatManyPagesWereShownThenActsBetweenPolls) {
  // The pages shown are 1, 0 and 1. The third ends the hold and, inside that very call, takes the
  // snapshot and queues b, while c is left for a poll.
  Start("a page:3 snap-now b c");
  EXPECT_EQ(Poll(), "a");
  pc::SetDisplayPage(1);
  pc::SetDisplayPage(0);
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Snapshots(), 0);
  pc::SetDisplayPage(1);
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_TRUE(pc::TheMachine().keyboard.Pop().character == 'b') << "queued by the page, before any poll";
  pc::SetDisplayPage(0);
  EXPECT_TRUE(pc::TheMachine().keyboard.Empty()) << "later pages hand nothing over";
  EXPECT_EQ(Poll(), "c");
}

TEST_F(HeadlessHostTest, PagesShownBeforeThePageTokenCount) {
  // Both pages are shown before the first poll hands over a, yet they satisfy page:2, so b follows
  // without another page.
  Start("a page:2 b");
  pc::SetDisplayPage(1);
  pc::SetDisplayPage(0);
  EXPECT_EQ(Poll(), "a");
  EXPECT_EQ(Poll(), "b");
}

TEST_F(HeadlessHostTest, WaitingForAKeyEndsAHold) {
  // One of the 100 polls is used when the read blocks. The rest of the hold is dropped, since a
  // blocked program would never poll again.
  Start("poll:100 a");
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(pc::TheMachine().ReadKey().character, 'a');
}

TEST_F(HeadlessHostTest, DelayMovesTheVirtualClockWithoutSleeping) {
  Start("");
  pc::Machine& m = pc::TheMachine();
  const int64_t before = m.clock.SteadyNanoseconds();
  m.Delay(90'000);
  // 90,000 milliseconds are 90,000,000,000 nanoseconds, and the difference must match exactly.
  EXPECT_EQ(m.clock.SteadyNanoseconds() - before, 90'000'000'000LL);
}

TEST_F(HeadlessHostTest, PollingAfterTheScriptEndsTheProgramAfterTheBoundOfPolls) {
  Start("a");
  EXPECT_EQ(Poll(), "a");
  // The poll that handed over a is not counted. ASSERT stops at the first wrong poll instead of
  // reporting every later one.
  for (uint64_t poll = 1; poll < kPollsAfterScript; ++poll) ASSERT_EQ(PollExit(), -1) << "poll " << poll;
  EXPECT_EQ(PollExit(), kScriptExhaustedStatus);
}

TEST_F(HeadlessHostTest, PollingAfterTheScriptEndsTheProgramAfterTheBoundOfVirtualTime) {
  Start("a");
  pc::Machine& m = pc::TheMachine();
  EXPECT_EQ(Poll(), "a");
  // One nanosecond short of the bound the poll still returns; the next nanosecond reaches it
  // exactly, and that is enough to end the program.
  m.clock.AdvanceVirtual(kPollingAfterScriptNs - 1);
  EXPECT_EQ(PollExit(), -1);
  m.clock.AdvanceVirtual(1);
  EXPECT_EQ(PollExit(), kScriptExhaustedStatus);
}

TEST_F(HeadlessHostTest, PollsWhileTokensAreHeldAreNotCounted) {
  // The key after the hold is still to come, so the bound on polls after the script must not cut
  // this long wait short.
  Start("poll:200000 a");
  for (uint64_t poll = 1; poll <= 200000; ++poll) ASSERT_EQ(Poll(), "") << "poll " << poll;
  EXPECT_EQ(Poll(), "a");
}

TEST_F(HeadlessHostTest, SnapAtAPollWaitsForADelayOrAPageShownSinceItCameUp) {
  Start("snap a snap b");
  pc::Machine& m = pc::TheMachine();
  // The snap comes up only at the first poll, so this delay is too early to release it.
  m.Delay(10);
  EXPECT_EQ(Poll(), "") << "an idle time before the snap came up does not count";
  EXPECT_EQ(Poll(), "");
  EXPECT_EQ(Snapshots(), 0);
  m.Delay(10);
  EXPECT_EQ(Poll(), "a");
  EXPECT_EQ(Snapshots(), 1);
  EXPECT_EQ(Poll(), "");
  pc::SetDisplayPage(1);
  EXPECT_EQ(Snapshots(), 1) << "taken at the next poll, not by the page";
  EXPECT_EQ(Poll(), "b");
  EXPECT_EQ(Snapshots(), 2);
}

TEST_F(HeadlessHostTest, SnapAtAPollWaitsWhileAKeyIsWaiting) {
  Start("a snap b");
  pc::Machine& m = pc::TheMachine();
  // This poll queues a. The snap behind it has to wait until a is read, even though a delay passes
  // meanwhile, or the picture would show the screen before the program reacted to a.
  EXPECT_TRUE(m.KeyWaiting());
  EXPECT_TRUE(m.KeyWaiting()) << "a still unread";
  m.Delay(10);
  EXPECT_TRUE(m.KeyWaiting());
  EXPECT_EQ(Snapshots(), 0) << "the program has not seen a yet";
  EXPECT_EQ(m.ReadKey().character, 'a');
  EXPECT_EQ(Poll(), "");
  m.Delay(10);
  EXPECT_EQ(Poll(), "b");
  EXPECT_EQ(Snapshots(), 1);
}

TEST_F(HeadlessHostTest, ASnapshotThatCannotBeWrittenEndsTheProgram) {
  // The parent directory does not exist either, so the write fails during the first poll.
  StartWritingInto("snap-now", snaps_.path() / "missing" / "dir");
  EXPECT_EQ(PollExit(), kOutputFailedStatus);
}

}  // namespace
}  // namespace host
