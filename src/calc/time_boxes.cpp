#include "calc/time_boxes.h"

#include <string_view>

#include "arith/arithmetic_mode.h"
#include "arith/stopwatch.h"
#include "calc/calc_windows.h"
#include "calc/cell_writes.h"
#include "demoscreen/coprocessor_note.h"
#include "frame/language_file.h"
#include "platform/textwin/write.h"

namespace calc {

namespace {

// Must equal kTimeBoxColumns in calc_windows.cpp, or the texts sit off centre.
constexpr int kTimeBoxWidth = 25;
constexpr int kElapsedField = 8;

void OpenBox(textwin::TextWindow box) {
  textwin::ClearWindow(box);
  textwin::ShowWindow(box, false);
}

void WriteCentred(textwin::TextWindow box, int row, textwin::AttributeIndex attribute, std::string_view text) {
  textwin::WriteStringAt(box, row, CentreColumn(kTimeBoxWidth, text), attribute, text);
}

// Heading, mode name, the stopwatch's short text and its exact duration.
void ShowTime(textwin::TextWindow box, frame::MessageRef mode_name, textwin::AttributeIndex attribute) {
  OpenBox(box);
  WriteCentred(box, 0, kPlainAttribute, frame::Message(59));
  WriteCentred(box, 1, kPlainAttribute, frame::Message(mode_name));
  const char* elapsed = ElapsedTextShort();
  // The column is taken from the unpadded text, and the print then pads on the left to 8: five
  // characters give column 10 and appear in 13 to 17.
  textwin::PrintAt(box, 2, CentreColumn(kTimeBoxWidth, elapsed), attribute, "%*s", kElapsedField, elapsed);
  WriteCentred(box, 3, attribute, ElapsedExactText());
}

}  // namespace

void ShowEmulationTime() { ShowTime(EmulationTimeBox, 61, kEmulationAttribute); }

void ShowCoprocessorResult(int n) {
  if (CoprocessorPresent) {
    ShowTime(CoprocessorTimeBox, 60, kCoprocessorAttribute);
    return;
  }
  OpenBox(CoprocessorTimeBox);
  WriteCentred(CoprocessorTimeBox, 0, kPlainAttribute, frame::Message(60));
  WriteCentred(CoprocessorTimeBox, 1, kPlainAttribute, frame::Message(63));
  const std::string_view note = demoscreen::CoprocessorNote(n);
  const std::string_view after_note = frame::Message(64);
  const int column = (kTimeBoxWidth - static_cast<int>(note.size()) - static_cast<int>(after_note.size())) / 2;
  textwin::WriteStringAt(CoprocessorTimeBox, 2, column, kCoprocessorAttribute, note);
  textwin::WriteStringAtCursor(CoprocessorTimeBox, kPlainAttribute, after_note);
}

}  // namespace calc
