#include "host/web/page_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc/machine.h"

namespace {

using host::HostCommand;

// Writes down what the page's input reports, one line an event.
class Recorder : public host::BackendEvents {
 public:
  std::vector<std::string> lines;

  void KeyTyped(pc::KeyStroke key, int64_t real_ns) override {
    lines.push_back("typed " + std::to_string(key.scan_code) + " " + std::to_string(key.character) + " at " +
                    std::to_string(real_ns));
  }
  void KeyPressed(uint32_t key) override { lines.push_back("pressed " + std::to_string(key)); }
  void KeyReleased(uint32_t key) override { lines.push_back("released " + std::to_string(key)); }
  void Command(HostCommand command) override { lines.push_back("command " + std::to_string(static_cast<int>(command))); }
  void Exposed() override { lines.push_back("exposed"); }
  void Closed() override { lines.push_back("closed"); }
};

std::string Command(HostCommand command) { return "command " + std::to_string(static_cast<int>(command)); }

class PageInputTest : public ::testing::Test {
 protected:
  void SetUp() override { pc::ResetMachine(pc::MachineSettings{}, nullptr); }

  std::vector<std::string> Delivered() {
    Recorder recorder;
    input.Deliver(recorder);
    return recorder.lines;
  }

  host::PageInput input;
};

TEST_F(PageInputTest, AKeyOfThePcIsPressedTypedAtItsMomentAndReleased) {
  EXPECT_TRUE(input.KeyDown({"Enter", "Enter"}, 1234));
  EXPECT_TRUE(input.KeyUp({"Enter", "Enter"}));
  const std::vector<std::string> lines = Delivered();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "typed 28 13 at 1234");
  EXPECT_EQ(lines[0].substr(0, 8), "pressed ");
  EXPECT_EQ(lines[2], "released " + lines[0].substr(8));
  EXPECT_TRUE(input.Empty());
}

TEST_F(PageInputTest, DifferentKeysHaveDifferentNames) {
  input.KeyDown({"KeyA", "a"}, 0);
  input.KeyDown({"KeyB", "b"}, 0);
  const std::vector<std::string> lines = Delivered();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0], lines[2]);
}

TEST_F(PageInputTest, TheHostsKeyGivesItsCommandOnceAndNoKeystroke) {
  EXPECT_TRUE(input.KeyDown({"F12", "F12", host::kDomCtrl}, 0));
  EXPECT_TRUE(input.KeyDown({"F12", "F12", host::kDomCtrl | host::kDomRepeat}, 0));
  const std::vector<std::string> lines = Delivered();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], Command(HostCommand::kFasterMachine));
}

TEST_F(PageInputTest, ModifiersAloneAreNobodysAndEndNoPause) {
  EXPECT_FALSE(input.KeyDown({"ShiftLeft", "Shift", host::kDomShift}, 0));
  EXPECT_FALSE(input.KeyUp({"ShiftLeft", "Shift"}));
  EXPECT_TRUE(input.Empty());
}

TEST_F(PageInputTest, TheBrowsersShortcutIsLeftToIt) {
  EXPECT_FALSE(input.KeyDown({"KeyR", "r", host::kDomCtrl}, 0));
  const std::vector<std::string> lines = Delivered();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 8), "pressed ");
}

TEST_F(PageInputTest, TypedTextInCodePage437) {
  input.Type("\xC3\xA9", 77);
  input.Type("\xE2\x82\xAC", 78);
  EXPECT_EQ(Delivered(), std::vector<std::string>{"typed 0 130 at 77"});
}

TEST_F(PageInputTest, ThePauseButtonPausesOrEndsThePause) {
  input.TogglePause(false);
  input.TogglePause(true);
  const std::vector<std::string> lines = Delivered();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], Command(HostCommand::kPause));
  EXPECT_EQ(lines[1].substr(0, 8), "pressed ");
  EXPECT_EQ(lines[2], "released " + lines[1].substr(8));
}

struct ChoiceCase {
  pc::MachineModel from, to;
  std::vector<std::string> commands;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
  *out << pc::MachineModelInfoOf(c.from).name << " to " << pc::MachineModelInfoOf(c.to).name;
}

class MachineChoice : public PageInputTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MachineChoice, StepsMachineByMachine) {
  pc::TheMachine().UseModel(GetParam().from);
  input.ChooseMachine(GetParam().to);
  EXPECT_EQ(Delivered(), GetParam().commands);
}

const std::string kSlower = Command(HostCommand::kSlowerMachine), kFaster = Command(HostCommand::kFasterMachine);

INSTANTIATE_TEST_SUITE_P(Models, MachineChoice,
                         ::testing::Values(ChoiceCase{pc::MachineModel::kAt, pc::MachineModel::kXt, {kSlower}},
                                           ChoiceCase{pc::MachineModel::kXt, pc::MachineModel::k386, {kFaster, kFaster}},
                                           ChoiceCase{pc::MachineModel::kAt, pc::MachineModel::kAt, {}}));

}  // namespace
