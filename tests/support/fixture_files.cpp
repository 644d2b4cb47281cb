/*
 * Builds the text of the data files that tests need and writes them into a temporary directory.
 * The field functions return plain lists, so a test can alter a single field before TildeFile
 * turns the list into file text, while StartupFile and LanguageFile do both steps at once.
 */
#include "support/fixture_files.h"

namespace fpdemo_test {

std::string TildeFile(const std::vector<std::string>& fields) {
  std::string text;
  // Each field gets its own line between tildes, ended by CR LF. Nothing is escaped, so a tilde
  // inside a field would reach the reader as a delimiter.
  for (const std::string& field : fields) text += "~" + field + "~\r\n";
  return text;
}

std::vector<std::string> StartupFields(const std::vector<LanguageEntry>& languages) {
  // The third field is the number of entries that follow, taken from the list so that the two
  // agree; one language makes 3 + 3 = 6 fields.
  std::vector<std::string> fields{"QEXSTART.TXT", "v0.1", std::to_string(languages.size())};
  for (const LanguageEntry& language : languages) {
    fields.insert(fields.end(), {language.key, language.file, language.description});
  }
  return fields;
}

std::string StartupFile(const std::vector<LanguageEntry>& languages) { return TildeFile(StartupFields(languages)); }

std::vector<std::string> LanguageFields(std::string_view name, const std::vector<std::string>& messages) {
  std::vector<std::string> fields{std::string(name), "v0.12", std::to_string(messages.size())};
  // Messages are numbered from 1 in the file, so 92 of them make 3 + 2 * 92 = 187 fields.
  for (std::size_t i = 0; i < messages.size(); ++i) fields.insert(fields.end(), {std::to_string(i + 1), messages[i]});
  return fields;
}

std::string LanguageFile(std::string_view name, const std::vector<std::string>& messages) {
  return TildeFile(LanguageFields(name, messages));
}

std::vector<std::string> TestMessages() {
  std::vector<std::string> messages;
  // Every message carries its own number, so a wrong lookup shows which one was taken.
  for (int n = 1; n <= 92; ++n) messages.push_back("Message " + std::to_string(n));
  const std::pair<int, const char*> kNamed[] = {
      {1, "Applications list"},
      {2, "Fractal demonstrations"},
      {3, "Earth-Moon demonstration"},
      {4, "Calculation demonstrations"},
      {5, "Exit"},
      {6, "Main menu heading"},
      {7, "Test title of the program"},
      {8, "First help row of the menus"},
      {9, "Second help row"},
      {18, "The applications list cannot be read"},
      {19, "Not enough memory for the applications list"},
      {20, "List key help"},
      {21, "List title"},
      {22, "Second list title row"},
      {28, "Display adapter refused"},
      {29, "No coprocessor: Enter goes on, Escape ends"},
      {58, "Coprocessor installed: press any key"},
      {77, "Not enough free memory"},
      {91, "Graphics driver refused"},
  };
  // The table uses the file's numbers from 1, the vector counts from 0.
  for (const auto& [n, text] : kNamed) messages[n - 1] = text;
  return messages;
}

std::string ListFile(int lines) {
  std::string text;
  for (int k = 1; k <= lines; ++k) text += "Line " + std::to_string(k) + "\r\n";
  return text;
}

void WriteDataFiles(const TempDir& dir, int list_lines) {
  dir.Write("QEXSTART.TXT", StartupFile({kEnglish}));
  dir.Write("ENGLISH.TXT", LanguageFile("ENGLISH.TXT", TestMessages()));
  dir.Write("APPLLST.TXT", ListFile(list_lines));
}

}  // namespace fpdemo_test
