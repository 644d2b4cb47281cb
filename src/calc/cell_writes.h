#pragma once
// Small writes shared by the calculation screen.
#include <cstdint>
#include <string_view>

#include "platform/textwin/window.h"

namespace calc {

// `count` blanks in the plain attribute on `row` of `window` from `column` on.
void BlankCells(textwin::TextWindow window, int column, int row, int count);

// (width - length of text) / 2 on unsigned 16-bit values: a text wider than
// `width` gives a huge column, where nothing is drawn.
uint16_t CentreColumn(int width, std::string_view text);

}  // namespace calc
