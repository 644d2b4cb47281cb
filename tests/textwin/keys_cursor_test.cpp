/*
 * Checks keyboard input, the hardware cursor and the kit's close-down. Keys are pushed as scan
 * code and character pairs and come back from ReadKey as one code: the character itself, or for
 * extended keys a code with a zero low byte. The hardware cursor follows the current window's
 * cursor, at the window's place plus the cursor's offset, and is off while hidden or covered.
 * Close-down ends by throwing pc::ProgramExit, which the tests catch to read the status.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "kit_fixture.h"

namespace {

using textwin::KeyCode;
using textwin::TextWindow;

class Keys : public KitTest {
 protected:
  void Push(uint8_t scan, uint8_t character) { m().keyboard.Push({scan, character}); }
};

TEST_F(Keys, ExtendedKeysGiveTheirKeyNumbers) {
  struct Case {
    uint8_t scan;
    KeyCode code;
  };
  const Case cases[] = {
      {pc::kScanHome, 0x8A00},     {pc::kScanEnd, 0x8C00},      {pc::kScanUp, 0x8D00},      {pc::kScanDown, 0x8E00},
      {pc::kScanPgUp, 0x9A00},     {pc::kScanPgDn, 0x9C00},     {pc::kScanCtrlHome, 0xAA00}, {pc::kScanCtrlEnd, 0xAC00},
      {pc::kScanLeft, textwin::kKeyLeft},     {pc::kScanRight, textwin::kKeyRight},
      {pc::kScanInsert, textwin::kKeyInsert}, {pc::kScanDelete, textwin::kKeyDelete},
      {pc::kScanF1, textwin::kKeyF1},         {pc::kScanF1 + 9, textwin::kKeyF1 + 9 * 0x100},
      {pc::kScanF11, textwin::kKeyF11},       {pc::kScanF12, textwin::kKeyF12},
  };
  for (const Case& c : cases) {
    Push(c.scan, 0);
    EXPECT_EQ(textwin::ReadKey(), c.code) << std::hex << "scan " << int(c.scan);
    // 0xE0 in place of 0 marks the grey duplicate of a key and must give the same code.
    Push(c.scan, 0xE0);
    EXPECT_EQ(textwin::ReadKey(), c.code) << std::hex << "grey key, scan " << int(c.scan);
  }
}

TEST_F(Keys, EveryExtendedKeyHasItsOwnCodeAndNoneLooksLikeACharacter) {
  std::set<KeyCode> seen;
  for (int scan = 1; scan < 0x80; ++scan) {
    const KeyCode code = textwin::KeyCodeFromStroke({static_cast<uint8_t>(scan), 0});
    // A zero low byte keeps extended codes apart from characters, which ReadKey returns as plain
    // byte values.
    EXPECT_EQ(code & 0xFF, 0) << scan;
    EXPECT_TRUE(seen.insert(code).second) << std::hex << "scan " << scan << " repeats code " << code;
  }
  // Scan codes beyond the loop's range, checked against the same set.
  for (const uint8_t scan : std::array<uint8_t, 3>{pc::kScanF11, pc::kScanF12, 0x84}) {
    EXPECT_TRUE(seen.insert(textwin::KeyCodeFromStroke({scan, 0})).second) << int(scan);
  }
}

TEST_F(Keys, OrdinaryKeysGiveTheirCharacterCodes) {
  // 0xE0 is included because the same byte marks grey keys; typed as a character it must come back
  // unchanged.
  for (uint8_t character : {uint8_t{13}, uint8_t{27}, uint8_t{'a'}, uint8_t{'E'}, uint8_t{'1'}, uint8_t{0xE0}, uint8_t{0x82}}) {
    const pc::KeyStroke stroke = pc::KeyForCharacter(character);
    Push(stroke.scan_code, stroke.character);
    EXPECT_EQ(textwin::ReadKey(), character);
  }
}

TEST_F(Keys, KeyWaitingDoesNotRemoveTheKey) {
  EXPECT_FALSE(textwin::KeyWaiting());
  Push(pc::kScanEscape, 27);
  EXPECT_TRUE(textwin::KeyWaiting());
  EXPECT_TRUE(textwin::KeyWaiting());
  EXPECT_EQ(textwin::ReadKey(), textwin::kKeyEscape);
  EXPECT_FALSE(textwin::KeyWaiting());
}

TEST_F(Keys, ReadingWithoutKeyOrHostEndsTheProgram) {
  // ReadKey must throw here; FAIL is reached only if it returns.
  try {
    textwin::ReadKey();
    FAIL() << "no key can come";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
}

class Cursor : public KitTest {};

TEST_F(Cursor, HardwareCursorFollowsTheCurrentWindowsCursor) {
  const TextWindow w = ShownWindow(5, 20, 3, 10);
  textwin::PlaceCursor(w, 2, 4);
  EXPECT_TRUE(m().cursor_enabled);
  // Window row 3 plus 2 and column 10 plus 4; the three characters written then move column 14 to
  // 17.
  EXPECT_EQ(m().cursor_row, 5);
  EXPECT_EQ(m().cursor_column, 14);
  textwin::WriteStringAtCursor(w, 1, "abc");
  EXPECT_EQ(m().cursor_column, 17);
}

TEST_F(Cursor, CursorOffHidesTheHardwareCursor) {
  const TextWindow w = ShownWindow(5, 20, 3, 10);
  textwin::SetCursorVisible(w, false);
  EXPECT_FALSE(m().cursor_enabled);
  textwin::SetCursorVisible(w, true);
  EXPECT_TRUE(m().cursor_enabled);
}

TEST_F(Cursor, CursorUnderAnotherWindowIsHidden) {
  const TextWindow lower = ShownWindow(5, 20, 3, 10);
  textwin::PlaceCursor(lower, 1, 1);
  const TextWindow cover = textwin::CreateWindow(2, 2, 1, false);
  // The cursor at (1, 1) of a window at (3, 10) is on screen cell (4, 11), which this window
  // covers.
  textwin::PlaceWindow(cover, 4, 11);
  textwin::ShowWindow(cover, false);
  EXPECT_FALSE(m().cursor_enabled);
  textwin::HideWindow(cover);
  EXPECT_TRUE(m().cursor_enabled);
  EXPECT_EQ(m().cursor_row, 4);
  EXPECT_EQ(m().cursor_column, 11);
}

TEST_F(Cursor, HideHardwareCursorWithoutWindows) {
  textwin::HideHardwareCursor();
  EXPECT_FALSE(m().cursor_enabled);
}

class CloseDown : public KitTest {
 protected:
  void SetUp() override { FreshMachine(); }
};

TEST_F(CloseDown, RestoresTheScreenAndCursorOfTheKitsStartAndExits) {
  // Cell and cursor are set before the first window is created, because the kit must bring back
  // the state it found at its start.
  m().adapter.Cell(0, 0) = {'$', 0x07};
  pc::TheMachine().cursor_row = 7;
  pc::TheMachine().cursor_column = 9;
  const TextWindow w = ShownWindow(25, 80, 0, 0);
  textwin::WriteStringAt(w, 0, 0, 1, "menu");
  textwin::SetCursorVisible(w, false);
  try {
    textwin::CloseDown(0);
    FAIL() << "close-down ends the program";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(ScreenText(0, 0, 4), "$   ");
  EXPECT_EQ(m().cursor_row, 7);
  EXPECT_EQ(m().cursor_column, 9);
  EXPECT_TRUE(m().cursor_enabled);
  // Writing to a deleted window must leave the screen alone.
  textwin::WriteStringAt(w, 0, 0, 1, "gone");
  EXPECT_EQ(ScreenText(0, 0, 4), "$   ") << "every window was deleted";
}

TEST_F(CloseDown, PassesTheExitStatus) {
  textwin::CreateWindow(1, 1, 1, false);
  EXPECT_THROW(
      {
        try {
          // An exit status keeps its low eight bits, so -2 becomes 256 - 2 = 254. The inner catch
          // checks it and rethrows, since EXPECT_THROW needs to see the exception.
          textwin::CloseDown(-2);
        } catch (const pc::ProgramExit& exit) {
          EXPECT_EQ(exit.status, 254);
          throw;
        }
      },
      pc::ProgramExit);
}

}  // namespace
