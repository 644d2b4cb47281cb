#pragma once
// The language selection screen: the descriptions of the start-up file, and
// a key that picks one of them.
namespace frame {

// Shows the screen and returns once a language is chosen (SelectedLanguage).
void SelectLanguage();
void ShowLanguageList();
// True when some entry's key equals `code`; the first such entry becomes
// SelectedLanguage.
bool MatchLanguageKey(int code);

}  // namespace frame
