/*
 * Blanks a stretch of a window row and finds the column that centres a text.
 */
#include "calc/cell_writes.h"

#include <string>

#include "calc/calc_windows.h"
#include "platform/textwin/write.h"

namespace calc {

void BlankCells(textwin::TextWindow window, int column, int row, int count) {
  // Without this test a negative count would become a huge string length.
  if (count <= 0) return;
  textwin::WriteStringAt(window, row, column, kPlainAttribute, std::string(static_cast<size_t>(count), ' '));
}

uint16_t CentreColumn(int width, std::string_view text) {
  // Width 25 with 30 characters: -5 wraps to 65531, halved to 32765.
  const uint16_t difference = static_cast<uint16_t>(width - static_cast<int>(text.size()));
  return static_cast<uint16_t>(difference >> 1);
}

}  // namespace calc
