#pragma once
// A fresh machine and kit for each test, and readers of the adapter's screen.
#include <gtest/gtest.h>

#include <string>

#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "platform/textwin/textwin.h"

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshMachine();
    StartKit();
  }
  static void FreshMachine() {
    pc::ResetMachine({}, nullptr);
    runtime::StartRuntime();
    textwin::ResetKit();
  }
  // As the program does: the first window starts the kit and fills the attribute table.
  static void StartKit() { textwin::DeleteWindow(textwin::CreateWindow(1, 1, 1, false), textwin::kNoWindow); }
  void TearDown() override { textwin::ResetKit(); }

  static pc::Machine& m() { return pc::TheMachine(); }
  static std::string ScreenText(int row, int column, int count) {
    std::string text;
    for (int c = column; c < column + count; ++c) text += static_cast<char>(m().adapter.Cell(row, c).character);
    return text;
  }
  static uint8_t ScreenAttribute(int row, int column) { return m().adapter.Cell(row, column).attribute; }

  // A window showing all of its cells at (screen_row, screen_column), on top and current.
  static textwin::TextWindow ShownWindow(int rows, int columns, int screen_row, int screen_column,
                                         textwin::AttributeIndex attribute = 1) {
    const textwin::TextWindow w = textwin::CreateWindow(rows, columns, attribute, true);
    textwin::SetVisibleArea(w, rows, columns, 0, 0);
    textwin::PlaceWindow(w, screen_row, screen_column);
    textwin::ShowWindow(w, true);
    return w;
  }
};
