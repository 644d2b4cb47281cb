/*
 * Loads data files as exact bytes and splits them into tilde-delimited fields. The start-up file
 * is parsed first, and its entries decide which language files are read after it. Format failures
 * are handed back as text in the error members, so callers should look there before using the
 * fields.
 */
#include "data_reader.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace data_files {

namespace {

std::filesystem::path DataPath(const std::string& name) {
  return std::filesystem::path(FPDEMO_DATA_DIR) / name;
}

// Header fields of a language file: name, version, count; then number and text.
constexpr std::size_t kLanguageHeaderFields = 3;

}  // namespace

std::optional<std::string> ReadDataFile(const std::string& name) {
  // Binary mode keeps CR LF intact on platforms whose text mode would translate it, and the strict
  // separator check depends on that.
  std::ifstream in(DataPath(name), std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool DataFileExists(const std::string& name) {
  return std::filesystem::is_regular_file(DataPath(name));
}

TildeFields ReadTildeFields(std::string_view text) {
  TildeFields result;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (text[pos] != '~') {
      result.error = "byte " + std::to_string(pos) + " should open a field with a tilde";
      return result;
    }
    const std::size_t close = text.find('~', pos + 1);
    if (close == std::string_view::npos) {
      result.error = "field at byte " + std::to_string(pos) + " is not closed";
      return result;
    }
    if (close == pos + 1) {
      result.error = "empty field at byte " + std::to_string(pos);
      return result;
    }
    // Fields read before an error stay in the result, so a non-empty list does not mean the frame
    // is sound.
    result.fields.emplace_back(text.substr(pos + 1, close - pos - 1));
    if (text.substr(close + 1, 2) != "\r\n") {
      result.error = "field " + std::to_string(result.fields.size()) + " is not followed by CR LF";
      return result;
    }
    // Moves past the closing tilde, CR and LF. In "~A~\r\n~3~\r\n" the first field closes at 2 and
    // the next must open at 5.
    pos = close + 3;
  }
  if (result.fields.empty()) {
    result.error = "no fields";
  }
  return result;
}

StartupFile ReadStartupFile() {
  StartupFile result;
  const auto text = ReadDataFile("QEXSTART.TXT");
  if (!text) {
    result.error = "QEXSTART.TXT cannot be read";
    return result;
  }
  const TildeFields frame = ReadTildeFields(*text);
  if (!frame.error.empty()) {
    result.error = frame.error;
    return result;
  }
  const auto& f = frame.fields;
  // Testing for fewer than 3 first keeps the unsigned subtraction from wrapping. Three fields
  // alone pass with no entries; eight fail, as 5 is not a multiple of 3.
  if (f.size() < 3 || (f.size() - 3) % 3 != 0) {
    result.error = "expected name, version, count and three fields per language";
    return result;
  }
  result.name = f[0];
  result.version = f[1];
  result.count = f[2];
  for (std::size_t i = 3; i < f.size(); i += 3) {
    result.entries.push_back({f[i], f[i + 1], f[i + 2]});
  }
  return result;
}

std::vector<LanguageFile> ReadLanguageFiles() {
  std::vector<LanguageFile> languages;
  // If the start-up file has an error, its entries are empty and so is the returned list; the
  // error text is not passed on.
  for (const StartupEntry& entry : ReadStartupFile().entries) {
    LanguageFile language;
    language.fileName = entry.fileName;
    const auto text = ReadDataFile(entry.fileName);
    if (!text) {
      language.error = entry.fileName + " cannot be read";
    } else {
      TildeFields frame = ReadTildeFields(*text);
      language.error = frame.error;
      language.fields = std::move(frame.fields);
    }
    // Messages are filled only for exactly 3 + 2 * 92 = 187 fields. With any other count they stay
    // empty, even when error is empty too.
    if (language.error.empty() &&
        language.fields.size() == kLanguageHeaderFields + 2 * kMessageCount) {
      language.messages.push_back({});
      for (int n = 1; n <= kMessageCount; ++n) {
        // Each message is a number field followed by its text, so text n sits at 2 * n + 2:
        // message 1 at index 4, message 92 at index 186, the last.
        language.messages.push_back(language.fields[kLanguageHeaderFields + 2 * n - 1]);
      }
    }
    languages.push_back(std::move(language));
  }
  return languages;
}

}  // namespace data_files
