#pragma once
// The graphics kit's one global record: the recorded mode, the drawing page,
// the page logic of the CGA and Hercules modes, the drawing settings, the
// installed adapter routines and the text cursor.
#include <cstdint>

#include "gkit/video_memory.h"

namespace gkit {

struct KitRect {
  int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct CgaPages {
  Paragraph content = kColourWindow;  // where the draw page's content lies
  Paragraph buffer = 0;               // the caller's off-screen block, 0 until given
  int16_t draw_page = 0;
  int16_t display_page = 0;
};

// The adapter-specific drawing routines. Coordinates are device pixels of the
// drawing page; the caller has put the end points in the order each expects.
struct DrawRoutineTable {
  void (*pixel)(int x, int y, int colour) = nullptr;
  void (*horizontal_line)(int x1, int x2, int y, int colour) = nullptr;
  void (*vertical_line)(int x, int y1, int count, int colour) = nullptr;
  // `count` pixels from (x, y), one right and `y_step` (+1 or -1) down each step.
  void (*diagonal_line)(int x, int y, int count, int y_step, int colour) = nullptr;
  // From the left end (x1, y1) to (x2, y2), x1 <= x2.
  void (*general_line)(int x1, int y1, int x2, int y2, int colour) = nullptr;
  uint32_t (*byte_address)(int x, int y) = nullptr;
};

struct TextCursorPosition {
  int16_t x = 0, y = 0;
};

struct KitState {
  int16_t KitMode = 0;
  int16_t Width = 0;
  int16_t Height = 0;
  int16_t ColourCount = 0;
  KitRect ScreenRect;
  int16_t BytesPerLine = 80;
  Paragraph DrawPageBase = kColourWindow;
  uint16_t FastLineFlag = 0;
  uint16_t FastTextFlag = 1;
  CgaPages CgaPageState;
  DrawRoutineTable DrawRoutines;

  int16_t WorldFlag = 0;
  int16_t ClipFlag = 0;
  KitRect ClipRect;
  int16_t XorMode = 0;
  int16_t LineThickness = 1;
  int16_t LineStyle = -1;

  TextCursorPosition TextCursor;
};

KitState& Kit();

}  // namespace gkit
