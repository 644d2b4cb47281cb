#pragma once
// Data files for tests: the tilde frame of the start-up and language files,
// a set of 92 messages, and applications lists.
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.h"

namespace fpdemo_test {

// Every field on a line of its own between tildes, lines ended by CR LF.
std::string TildeFile(const std::vector<std::string>& fields);

struct LanguageEntry {
  std::string key;
  std::string file;
  std::string description;
};

// The fields of QEXSTART.TXT: name, version, count, then each entry.
std::vector<std::string> StartupFields(const std::vector<LanguageEntry>& languages);
std::string StartupFile(const std::vector<LanguageEntry>& languages);

// The fields of a language file calling itself `name`: name, version, count
// 92, then number and text of each message.
std::vector<std::string> LanguageFields(std::string_view name, const std::vector<std::string>& messages);
std::string LanguageFile(std::string_view name, const std::vector<std::string>& messages);

// 92 texts, index n - 1 for message n: distinct lengths for the menu texts,
// "Message n" for the rest.
std::vector<std::string> TestMessages();

// "Line 1", "Line 2", ... each ended by CR LF.
std::string ListFile(int lines);

inline const LanguageEntry kEnglish{"E", "ENGLISH.TXT", "E = English"};

// What a new user finds: QEXSTART.TXT offering English, ENGLISH.TXT with
// TestMessages, and APPLLST.TXT of `list_lines` lines.
void WriteDataFiles(const TempDir& dir, int list_lines = 40);

}  // namespace fpdemo_test
