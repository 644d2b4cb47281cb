#pragma once
// Windows of the text-window kit. Each window owns a virtual screen of
// rows x columns cells; a visible area of it is shown at a screen position,
// optionally inside a frame drawn in the ring of cells around that area.
// Shown windows stack: the latest shown is on top, and hiding one restores
// what lies beneath. Rows and columns count from 0. An operation given a
// handle that is not (or no longer) a window does nothing.
#include <cstdint>
#include <span>

#include "platform/textwin/attributes.h"

namespace textwin {

// Handle of a window; the default value is no window. Handles of deleted
// windows are never given out again.
struct TextWindow {
  uint32_t id = 0;
  friend bool operator==(TextWindow, TextWindow) = default;
};
inline constexpr TextWindow kNoWindow{};

// Frame characters in this order: horizontal, vertical, top-left, top-right,
// bottom-right, bottom-left.
using FrameCharacters = std::span<const uint8_t, 6>;

// A window of blank cells in `attribute` (also its fill attribute and first
// default attribute), cursor at (0, 0), not shown, visible area as much of it
// as fits the screen, placed at screen (0, 0). The first creation starts the
// kit: it measures the screen, fills the attribute table and saves the screen
// for CloseDown. Sizes below 1 or above 4096, or an attribute index outside
// 1 to 64, give kNoWindow.
TextWindow CreateWindow(int rows, int columns, AttributeIndex attribute, bool make_current);
// Hides the window if shown and frees it; `make_current` becomes current.
void DeleteWindow(TextWindow window, TextWindow make_current);

// The text screen size measured when the kit started.
int ScreenRows();
int ScreenColumns();
// Whether the measured screen is a colour one (else monochrome).
bool ScreenIsColour();

// Shows rows x columns of the virtual screen from (first_row, first_column).
// Refused unless the area lies inside the virtual screen and fits the screen.
void SetVisibleArea(TextWindow window, int rows, int columns, int first_row, int first_column);
// The screen cell of the top-left visible cell; parts off the screen are not drawn.
void PlaceWindow(TextWindow window, int screen_row, int screen_column);
void SetFrame(TextWindow window, AttributeIndex attribute, FrameCharacters frame);
// Attribute of later writes that give none (kDefaultAttribute) and of teletype writes.
void SetDefaultAttribute(TextWindow window, AttributeIndex attribute);

// Puts the window on top of the shown windows (also when already shown).
void ShowWindow(TextWindow window, bool make_current);
void HideWindow(TextWindow window);
// All cells blank in the fill attribute, cursor to (0, 0).
void ClearWindow(TextWindow window);

TextWindow CurrentWindow();
// The hardware cursor follows the current window's cursor while that window
// is shown, its cursor is on and the cursor cell is visible.
void SetCursorVisible(TextWindow window, bool on);
void HideHardwareCursor();
// Refused outside the window.
void PlaceCursor(TextWindow window, int row, int column);

}  // namespace textwin
