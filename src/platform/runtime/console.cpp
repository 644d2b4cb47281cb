/*
 * Writes console text and reads keys for the program, sharing the machine's cursor with the BIOS
 * services. PutConsoleCharacter stores cells directly in text mode and hands over to the teletype
 * in graphics modes, while standard output takes the teletype in both. The printf-like writers
 * format the whole text first and then send it character by character. The current attribute and
 * the second half of an extended key live in g_console between calls.
 */
#include "platform/runtime/console.h"

#include "platform/pc/cost_meter.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/format.h"
#include "platform/runtime/key_stroke.h"
#include "platform/runtime/runtime_state.h"

namespace runtime {

namespace {
constexpr uint8_t kStartAttribute = 0x07;
constexpr uint8_t kStandardOutputColour = 0x07;

struct ConsoleState {
  uint8_t attribute = kStartAttribute;
  // -1 means none is waiting; GetKey and KeyHit take 0 and above as a code to deliver.
  int pending_scan_code = -1;  // second code of an extended key
};
ConsoleState g_console;

bool InGraphicsMode() { return pc::TheMachine().adapter.video_mode >= 0x0D; }

void ScrollScreenIfBelow(pc::Machine& m) {
  if (m.cursor_row < pc::kTextRows) return;
  m.cursor_row = pc::kTextRows - 1;
  // The uncovered row takes the current attribute, unlike the teletype's scroll, which copies the
  // attribute of the last cell.
  pc::ScrollUp(1, g_console.attribute, 0, 0, pc::kTextRows - 1, pc::kTextColumns - 1);
}

void PutConsoleCharacter(uint8_t character) {
  if (InGraphicsMode()) {
    // The teletype's line feed keeps the column, so the carriage return has to be sent as well.
    if (character == '\n') pc::TeletypeOutput('\r', g_console.attribute & 0x0F);
    pc::TeletypeOutput(character, g_console.attribute & 0x0F);
    return;
  }
  pc::Charge(pc::Work::kConsoleCharacter);
  pc::Machine& m = pc::TheMachine();
  switch (character) {
    case 7: return;
    case 8:
      if (m.cursor_column > 0) --m.cursor_column;
      return;
    case 13: m.cursor_column = 0; return;
    case 10:
      m.cursor_column = 0;
      ++m.cursor_row;
      break;
    default:
      m.adapter.Cell(m.cursor_row, m.cursor_column) = pc::TextCell{character, g_console.attribute};
      if (++m.cursor_column >= pc::kTextColumns) {
        m.cursor_column = 0;
        ++m.cursor_row;
      }
      break;
  }
  ScrollScreenIfBelow(m);
}
}  // namespace

void ResetConsoleState() { g_console = ConsoleState{}; }

void ClearScreen() {
  // In graphics modes ScrollUp takes the attribute as a pixel colour, so 0 clears to colour 0.
  const uint8_t fill = InGraphicsMode() ? 0 : g_console.attribute;
  pc::ScrollUp(0, fill, 0, 0, pc::kTextRows - 1, pc::kTextColumns - 1);
  pc::SetCursorPosition(0, 0);
}

void GotoXY(int column, int row) {
  if (column < 1 || column > pc::kTextColumns || row < 1 || row > pc::kTextRows) return;
  pc::SetCursorPosition(static_cast<uint8_t>(row - 1), static_cast<uint8_t>(column - 1));
}

void TextColour(int colour) {
  // Keeps background bits 4 to 6 and replaces the rest: 17h with colour 8Eh gives 9Eh. Blinking
  // therefore ends when a colour without bit 7 is set.
  g_console.attribute = static_cast<uint8_t>((g_console.attribute & 0x70) | (colour & 0x8F));
}

void TextBackground(int colour) {
  // Bit 7 and the foreground stay: background 1 turns 07h into 17h.
  g_console.attribute = static_cast<uint8_t>((g_console.attribute & 0x8F) | ((colour & 0x07) << 4));
}

uint8_t TextAttribute() { return g_console.attribute; }

void PutString(std::string_view text) {
  for (char c : text) PutConsoleCharacter(static_cast<uint8_t>(c));
}

void PrintFormatted(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const FormattedText text(format, arguments);
  va_end(arguments);
  PutString(text.View());
}

int GetKey() {
  // The second half of an extended key goes out before a new key is read: character 0 with scan
  // code 3Bh returns 0 now and 3Bh on the next call.
  if (g_console.pending_scan_code >= 0) {
    const int scan_code = g_console.pending_scan_code;
    g_console.pending_scan_code = -1;
    return scan_code;
  }
  const pc::KeyStroke stroke = pc::TheMachine().ReadKey();
  if (IsExtendedStroke(stroke)) {
    g_console.pending_scan_code = stroke.scan_code;
    return 0;
  }
  return stroke.character;
}

bool KeyHit() { return g_console.pending_scan_code >= 0 || pc::TheMachine().KeyWaiting(); }

void WriteStandardOutput(std::string_view text) {
  for (char c : text) {
    if (c == '\n') pc::TeletypeOutput('\r', kStandardOutputColour);
    pc::TeletypeOutput(static_cast<uint8_t>(c), kStandardOutputColour);
  }
}

void PrintStandardOutput(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  const FormattedText text(format, arguments);
  va_end(arguments);
  WriteStandardOutput(text.View());
}

}  // namespace runtime
