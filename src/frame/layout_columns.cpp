/*
 * Turns text lengths and ScreenColumns into the shared columns the menus are drawn at. The notice
 * line is a fixed text and is measured apart from the messages, so its column does not depend on a
 * loaded language.
 */
#include "frame/layout_columns.h"

#include <algorithm>
#include <cstring>

#include "frame/message_lists.h"
#include "frame/program_state.h"

namespace frame {

int16_t NoticeColumn = 0;
int16_t MenuHeadingColumn = 0;
int16_t FractalHeadingColumn = 0;
int16_t CalcHeadingColumn = 0;
int16_t MenuColumn = 0;
int16_t FractalMenuColumn = 0;
int16_t CalcMenuColumn = 0;
int16_t TitleColumn = 0;
int16_t HelpColumn1 = 0;
int16_t HelpColumn2 = 0;

namespace {
uint16_t TextLength(const char* text) { return static_cast<uint16_t>(std::strlen(text)); }

// (C - length) / 2 on unsigned 16-bit values, halved by a shift; a text wider
// than the screen gives a column far outside it.
int16_t UnsignedCentre(uint16_t length) {
  // On 80 columns a length of 20 gives 30; a length of 90 wraps to 65526 and gives 32763.
  return static_cast<int16_t>(static_cast<uint16_t>(ScreenColumns - length) >> 1);
}

// (C - length) / 2 on signed values, rounding toward zero.
int16_t SignedCentre(uint16_t length) { return static_cast<int16_t>((ScreenColumns - static_cast<int>(length)) / 2); }
}  // namespace

uint16_t WidestMessage(std::span<const MessageRef> messages) {
  uint16_t widest = 0;
  // A message that is not loaded reads as empty and counts as length 0.
  for (MessageRef n : messages) widest = std::max(widest, TextLength(Message(n)));
  return widest;
}

void ComputeNoticeColumn() { NoticeColumn = UnsignedCentre(TextLength(kNoticeLine)); }

void ComputeLayoutColumns() {
  MenuHeadingColumn = static_cast<int16_t>(UnsignedCentre(TextLength(Message(6))) - 3);
  FractalHeadingColumn = static_cast<int16_t>(UnsignedCentre(TextLength(Message(16))) - 2);
  CalcHeadingColumn = static_cast<int16_t>(UnsignedCentre(TextLength(Message(43))) - 1);
  // The widest item sets one column for the whole menu, so its items line up on the left. A width
  // of 90 on 80 columns gives -5 here.
  MenuColumn = SignedCentre(WidestMessage(kMainMenuItems));
  FractalMenuColumn = SignedCentre(WidestMessage(kFractalMenuItems));
  CalcMenuColumn = SignedCentre(WidestMessage(kCalculationLabels));
  TitleColumn = UnsignedCentre(TextLength(Message(7)));
  HelpColumn1 = UnsignedCentre(TextLength(Message(8)));
  HelpColumn2 = UnsignedCentre(TextLength(Message(9)));
}

}  // namespace frame
