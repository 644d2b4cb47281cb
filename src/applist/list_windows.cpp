/*
 * Builds the viewer's title, help and list windows, stacked at one screen column and equally wide,
 * and deletes them again. ListWidth and ListHeight must be set before BuildListWindows, which
 * sizes and places the windows from them. The title and help texts are written here from the
 * language messages, while the list window is left for the browser to fill.
 */
#include "applist/list_windows.h"

#include <cstdint>
#include <cstring>

#include "frame/language_file.h"
#include "frame/program_state.h"
#include "platform/textwin/attributes.h"
#include "platform/textwin/write.h"

namespace applist {

int ListWidth = 0;
int ListHeight = 0;
textwin::TextWindow ListTitleWindow{};
textwin::TextWindow ListHelpWindow{};
textwin::TextWindow ListWindow{};

namespace {
constexpr uint8_t kCyanOnBlack = 0x03;
constexpr int kTitleScreenRow = 2;
constexpr int kListScreenRow = 5;
constexpr int kWindowScreenColumn = 1;

// Horizontal, vertical, top-left, top-right, bottom-right, bottom-left.
constexpr uint8_t kTitleFrame[6] = {0xCD, 0xBA, 0xC9, 0xBB, 0xB6, 0xC7};
constexpr uint8_t kHelpFrame[6] = {0xCD, 0xBA, 0xC7, 0xB6, 0xBC, 0xC8};
constexpr uint8_t kListFrame[6] = {0xC4, 0xBA, 0xC7, 0xB6, 0xB6, 0xC7};

// Gives the window a visible area as large as its contents, so nothing in it is cut off. The frame
// array is taken by reference to exactly six bytes, which makes a table of another length fail to
// compile.
textwin::TextWindow CreateFramedWindow(int rows, int screen_row, const uint8_t (&frame)[6]) {
  const textwin::TextWindow window = textwin::CreateWindow(rows, ListWidth, kFrameAttribute, true);
  textwin::SetVisibleArea(window, rows, ListWidth, 0, 0);
  textwin::PlaceWindow(window, screen_row, kWindowScreenColumn);
  textwin::SetFrame(window, kFrameAttribute, textwin::FrameCharacters(frame));
  return window;
}

// (W - length) / 2 on unsigned 16-bit values.
int CentredColumn(const char* text) {
  // For texts no longer than ListWidth: width 78 and length 20 give column 29.
  return static_cast<uint16_t>(ListWidth - static_cast<uint16_t>(std::strlen(text))) >> 1;
}

void WriteCentred(textwin::TextWindow window, int row, frame::MessageRef message) {
  const char* text = frame::Message(message);
  textwin::WriteStringAt(window, row, CentredColumn(text), kPanelTextAttribute, text);
}
}  // namespace

void BuildListWindows() {
  // Sets the colour behind the list's attribute index before the list window takes that index as
  // its default.
  textwin::SetAttributeEntry(kListTextAttribute, kCyanOnBlack);

  ListTitleWindow = CreateFramedWindow(2, kTitleScreenRow, kTitleFrame);
  WriteCentred(ListTitleWindow, 0, 21);
  textwin::WriteStringAt(ListTitleWindow, 1, 0, kPanelTextAttribute, frame::Message(22));
  textwin::ShowWindow(ListTitleWindow, true);

  // One screen row stays free between neighbouring windows: with ListHeight 16 the list takes rows
  // 5 to 20 and the help line row 22.
  ListHelpWindow = CreateFramedWindow(1, ListHeight + 6, kHelpFrame);
  WriteCentred(ListHelpWindow, 0, 20);
  textwin::ShowWindow(ListHelpWindow, true);

  ListWindow = CreateFramedWindow(ListHeight, kListScreenRow, kListFrame);
  textwin::SetDefaultAttribute(ListWindow, kListTextAttribute);
  textwin::ShowWindow(ListWindow, true);
}

void DeleteListWindows() {
  textwin::DeleteWindow(ListWindow, frame::MainWindow);
  textwin::DeleteWindow(ListTitleWindow, frame::MainWindow);
  textwin::DeleteWindow(ListHelpWindow, frame::MainWindow);
}

}  // namespace applist
