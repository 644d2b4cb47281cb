// The driver run inside the test, where the arithmetic mode, the key polls
// and the contents of hidden windows can be seen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "arith/arithmetic_mode.h"
#include "calc/calc_driver.h"
#include "calc/calc_windows.h"
#include "calc/sheet.h"
#include "calc_screen.h"
#include "frame/language_file.h"
#include "frame/program_state.h"
#include "frame/token_reader.h"
#include "platform/fpu/package.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/textwin.h"
#include "support/fixture_files.h"

namespace calc_test {
namespace {

// Counts the program's keyboard polls, types one key at a chosen poll and
// answers every wait with a blank.
class CountingHost : public pc::HostHooks {
 public:
  void TypeAtPoll(uint64_t poll, pc::KeyStroke key) {
    key_poll_ = poll;
    key_ = key;
  }
  void KeyboardPolled() override {
    if (++polls == key_poll_) pc::TheMachine().keyboard.Push(key_);
  }
  void WaitForKey() override {
    ++waits;
    pc::TheMachine().keyboard.Push(pc::KeyForCharacter(' '));
  }
  void Delay(uint32_t) override {}

  uint64_t polls = 0;
  uint64_t waits = 0;

 private:
  uint64_t key_poll_ = 0;
  pc::KeyStroke key_;
};

void LoadMessages() {
  static const std::string file = fpdemo_test::LanguageFile("ENGLISH.TXT", CalcMessages());
  frame::TokenCursor cursor = frame::StartTokens(file.data(), file.size());
  ASSERT_EQ(frame::ParseLanguageText("ENGLISH.TXT", cursor), 1);
}

// The calculation screen as the submenu leaves it for a calculation.
class CalcDriver : public testing::Test {
 protected:
  void Start(bool coprocessor) {
    pc::ResetMachine({.coprocessor = coprocessor}, &host_);
    runtime::StartRuntime();
    textwin::ResetKit();
    char* no_environment[] = {nullptr};
    fpu::StartPackage(no_environment, &RecordFixup);
    LoadMessages();
    frame::ScreenRows = 25;
    frame::ScreenColumns = 80;
    frame::MainWindow = textwin::CreateWindow(25, 80, 1, true);
    textwin::ShowWindow(frame::MainWindow, true);
    CoprocessorPresent = coprocessor ? 1 : 0;
    SavedCoprocessorKind = fpu::CoprocessorKind;
    ArithmeticMode = coprocessor ? kCoprocessorMode : kEmulationMode;
    calc::SetCalcAttributes();
    calc::CreateCalcWindows();
    calc::DrawSheet();
    textwin::ShowWindow(calc::SheetWindow, true);
    textwin::ShowWindow(calc::WorkWindow, true);
  }
  void TearDown() override {
    calc::DeleteCalcWindows();
    pc::ResetMachine({}, nullptr);
  }

  static std::string ScreenText(int row, int column, int length) {
    std::string text;
    for (int c = column; c < column + length; ++c) text += static_cast<char>(pc::TheMachine().adapter.Cell(row, c).character);
    return text;
  }
  static uint8_t ScreenAttribute(int row, int column) { return pc::TheMachine().adapter.Cell(row, column).attribute; }
  // Shows a time box that the driver hid again and reads its first rows.
  static std::string TimeBoxText(textwin::TextWindow box, int screen_row) {
    textwin::ShowWindow(box, false);
    std::string text;
    for (int row = screen_row; row < screen_row + 4; ++row) text += ScreenText(row, kBoxColumn, 25);
    return text;
  }

  CountingHost host_;
};

const std::string kBlankBox(100, ' ');

// sin of x after `steps` - 1 additions of the step, as the sine table shows it.
std::string SineShown(int steps) {
  double x = 0.0;
  for (int k = 1; k < steps; ++k) x += 0.0025;
  char text[32];
  std::snprintf(text, sizeof text, "%14.3f", std::sin(x));
  return text;
}

TEST_F(CalcDriver, EscapeEndsTheEmulatedRunAndLeavesTheCoprocessorInForce) {
  Start(true);
  host_.TypeAtPoll(700, pc::KeyStroke{pc::kScanEscape, 27});
  calc::RunCalculation(3);
  EXPECT_EQ(CalcAbort, 1);
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  // The native run did no step: no poll after the one that read the Escape
  // (reading a key polls once more), and the value row still holds the
  // emulated value of the step that read it.
  EXPECT_EQ(host_.polls, 700u + 1u);
  EXPECT_EQ(ScreenText(kValueRow, kValueColumn, 14), SineShown(700));
  EXPECT_EQ(ScreenAttribute(kValueRow, kValueColumn + 13), kRed);
  // No prompt, and nothing was ever written into the time boxes.
  EXPECT_EQ(host_.waits, 0u);
  EXPECT_EQ(TimeBoxText(calc::EmulationTimeBox, kEmulationBoxRow), kBlankBox);
  EXPECT_EQ(TimeBoxText(calc::CoprocessorTimeBox, kCoprocessorBoxRow), kBlankBox);
}

TEST_F(CalcDriver, TheNextCalculationRunsWholeAfterAnEscape) {
  Start(true);
  host_.TypeAtPoll(5, pc::KeyStroke{pc::kScanEscape, 27});
  calc::RunCalculation(3);
  host_.TypeAtPoll(0, {});
  host_.polls = 0;
  calc::RunCalculation(3);
  EXPECT_EQ(CalcAbort, 0);
  EXPECT_EQ(host_.polls, 2000u + 2000u + 1u);  // both runs, then the prompt
  EXPECT_EQ(host_.waits, 1u);
  EXPECT_EQ(ArithmeticMode, kCoprocessorMode);
  EXPECT_EQ(ScreenText(kValueRow, kValueColumn, 14), SineShown(2000));
  EXPECT_NE(TimeBoxText(calc::EmulationTimeBox, kEmulationBoxRow), kBlankBox);
}

TEST_F(CalcDriver, OtherKeysAreReadAndDropped) {
  Start(true);
  host_.TypeAtPoll(10, pc::KeyForCharacter('q'));
  calc::RunCalculation(6);
  EXPECT_EQ(CalcAbort, 0);
  EXPECT_EQ(host_.polls, 4000u + 1u + 1u);  // both runs, the read of the key, the prompt
  EXPECT_EQ(host_.waits, 1u);
  EXPECT_TRUE(pc::TheMachine().keyboard.Empty());
}

TEST_F(CalcDriver, WithoutCoprocessorTheModeStaysEmulation) {
  Start(false);
  calc::RunCalculation(7);
  EXPECT_EQ(ArithmeticMode, kEmulationMode);
  EXPECT_EQ(host_.polls, 2001u);
  EXPECT_EQ(host_.waits, 1u);
  EXPECT_EQ(ScreenText(kValueRow, kValueColumn, 14), "         15.70");
  EXPECT_EQ(ScreenAttribute(kValueRow, kValueColumn + 13), kRed);
}

}  // namespace
}  // namespace calc_test
