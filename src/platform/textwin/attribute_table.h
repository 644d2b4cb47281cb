#pragma once

namespace textwin {

// Entry j (1 to 64) := entry ((j - 1) mod 16) + 1 of the colour or the
// monochrome start palette.
void FillAttributeTable(bool colour);

}  // namespace textwin
