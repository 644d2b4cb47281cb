/*
 * Lists the languages of the start-up table and waits until a key matches one, leaving its index
 * in SelectedLanguage for the language file loader.
 */
#include "frame/language_selection.h"

#include "frame/startup_file.h"
#include "platform/runtime/console.h"
#include "platform/textwin/window.h"

namespace frame {

namespace {
constexpr int kListColumn = 29;
constexpr int kBlack = 0;
constexpr int kWhite = 15;
}  // namespace

void ShowLanguageList() {
  runtime::ClearScreen();
  for (int16_t k = 0; k < LanguageCount; ++k) {
    // Entry k stands on row 9 + k, so the table's order is the order on screen.
    runtime::GotoXY(kListColumn, kLanguageListFirstRow + k);
    runtime::TextBackground(kBlack);
    runtime::TextColour(kWhite);
    runtime::PutString(StartupTable[k].description);
  }
}

bool MatchLanguageKey(int code) {
  for (int16_t k = 0; k < LanguageCount; ++k) {
    if (StartupTable[k].key == code) {
      SelectedLanguage = k;
      return true;
    }
  }
  return false;
}

void SelectLanguage() {
  ShowLanguageList();
  textwin::HideHardwareCursor();
  // Keys that match no entry are ignored and the wait goes on.
  bool chosen = false;
  while (!chosen) chosen = MatchLanguageKey(runtime::GetKey());
}

}  // namespace frame
