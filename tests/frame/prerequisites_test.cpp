#include "frame/prerequisites.h"

#include <gtest/gtest.h>

#include <deque>

#include "arith/arithmetic_mode.h"
#include "frame/program_state.h"
#include "gkit/font_slots.h"
#include "platform/fpu/package.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/kit.h"

namespace frame {
namespace {

// Types the keys it was given, one each time the program waits.
class TypingHost : public pc::HostHooks {
 public:
  explicit TypingHost(std::deque<pc::KeyStroke> keys) : keys_(std::move(keys)) {}
  void KeyboardPolled() override {}
  void WaitForKey() override {
    // Without this exit a check that waits once too often would read the front of an empty deque;
    // the throw ends the run instead of letting it hang.
    if (keys_.empty()) throw pc::ProgramExit{3};
    pc::TheMachine().keyboard.Push(keys_.front());
    keys_.pop_front();
  }
  void Delay(uint32_t) override {}
  bool AllTyped() const { return keys_.empty(); }

 private:
  std::deque<pc::KeyStroke> keys_;
};

constexpr pc::KeyStroke kEnter{0x1C, 13}, kEscape{0x01, 27}, kLetter{0x1E, 'a'}, kF1{0x3B, 0};

class PrerequisitesTest : public testing::Test {
 protected:
  void Start(bool coprocessor, std::deque<pc::KeyStroke> keys, int16_t kind) {
    host_ = std::make_unique<TypingHost>(std::move(keys));
    pc::ResetMachine({.coprocessor = coprocessor}, host_.get());
    runtime::StartRuntime();
    textwin::ResetKit();
    fpu::CoprocessorKind = kind;
  }
  std::unique_ptr<TypingHost> host_;
};

TEST_F(PrerequisitesTest, CoprocessorGoesOnWithAnyKeyInCoprocessorMode) {
  Start(true, {kF1}, 3);
  ASSERT_TRUE(CheckPrerequisites());
  EXPECT_TRUE(host_->AllTyped());
  EXPECT_EQ(CoprocessorPresent, 1);
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_EQ(SavedCoprocessorKind, 3);
  EXPECT_EQ(GraphicsDriver, 3) << "EGA, also on a VGA";
  EXPECT_EQ(GraphicsMode, 1) << "EGAHI";
  EXPECT_EQ(GraphicsMinX, 0);
  EXPECT_EQ(GraphicsMaxX, 639);
  EXPECT_EQ(GraphicsMinY, 0);
  EXPECT_EQ(GraphicsMaxY, 349);
  EXPECT_EQ(gkit::FontSlotTable[0].height, 14) << "slot 0 holds the BIOS 8 x 14 set";
}

TEST_F(PrerequisitesTest, EquipmentWordAndKindAreIndependent) {
  // The variable 87 forced emulation on a PC with a coprocessor.
  Start(true, {kLetter}, 0);
  // The mode follows the machine setting even though the kind is 0; the kind is only carried over
  // into SavedCoprocessorKind.
  ASSERT_TRUE(CheckPrerequisites());
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_EQ(SavedCoprocessorKind, 0);
}

TEST_F(PrerequisitesTest, NoCoprocessorGoesOnWithEnterInEmulationMode) {
  Start(false, {kLetter, kF1, kEnter}, 0);
  ASSERT_TRUE(CheckPrerequisites());
  EXPECT_TRUE(host_->AllTyped()) << "keys before Enter are read and ignored";
  EXPECT_EQ(CoprocessorPresent, 0);
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
}

TEST_F(PrerequisitesTest, NoCoprocessorEndsWithEscape) {
  Start(false, {kLetter, kEscape, kEnter}, 0);
  EXPECT_FALSE(CheckPrerequisites());
  // Three keys were queued and Escape is the second, so Enter must still be in the deque.
  EXPECT_FALSE(host_->AllTyped()) << "Escape is the last key read";
}

}  // namespace
}  // namespace frame
