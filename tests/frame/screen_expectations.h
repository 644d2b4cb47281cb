#pragma once
// Expected text screens built cell by cell, for comparing whole snapshots.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/run_fpdemo.h"

namespace fpdemo_test {

class ExpectedScreen {
 public:
  ExpectedScreen() : rows_(25, std::u32string(80, U' ')) {}
  // ASCII text from (row, column); cells off the screen are dropped.
  ExpectedScreen& Text(int row, int column, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) Put(row, column + static_cast<int>(i), text[i]);
    return *this;
  }
  ExpectedScreen& Character(int row, int column, char32_t c) {
    Put(row, column, c);
    return *this;
  }
  void ExpectMatches(const Snapshot& snapshot) const {
    for (int row = 0; row < 25; ++row) EXPECT_EQ(snapshot.Cells(row), rows_[row]) << "row " << row;
  }

 private:
  void Put(int row, int column, char32_t c) {
    if (row >= 0 && row < 25 && column >= 0 && column < 80) rows_[row][column] = c;
  }
  std::vector<std::u32string> rows_;
};

// Every cell of [first, first + count) of the row has `attribute`.
inline void ExpectAttributes(const Snapshot& snapshot, int row, int first, int count, uint8_t attribute) {
  for (int column = first; column < first + count; ++column) {
    EXPECT_EQ(snapshot.Attribute(row, column), attribute) << "row " << row << " column " << column;
  }
}

}  // namespace fpdemo_test
