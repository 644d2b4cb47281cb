#pragma once
// The texts of the closing screen, drawn with the graphics kit in font
// slot 0 on the page shown.

namespace earthmoon {

// Messages 66 to 70 in black from x 150, one glyph height and 3 pixels apart.
void ShowClosingLines();
// The paragraph about this computer's coprocessor in blue, the prompt in red
// at the bottom centre, then the wait for a key.
void ShowClosingText();

}  // namespace earthmoon
