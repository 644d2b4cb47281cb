#pragma once
// The language selection screen: the descriptions of the start-up file, and
// a key that picks one of them.
#include "platform/pc/adapter.h"

namespace frame {

// One description a row, from this row down to the screen's last.
inline constexpr int kLanguageListFirstRow = 9;
inline constexpr int kMaxListedLanguages = pc::kTextRows - kLanguageListFirstRow + 1;

// Shows the screen and returns once a language is chosen (SelectedLanguage).
void SelectLanguage();
void ShowLanguageList();
// True when some entry's key equals `code`; the first such entry becomes
// SelectedLanguage.
bool MatchLanguageKey(int code);

}  // namespace frame
