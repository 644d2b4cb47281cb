// A minimal reader of the committed data files, independent of the program's
// own loaders: it reads the tilde frame strictly, as our files are written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data_files {

inline constexpr int kMessageCount = 92;

// The whole file from the data directory, byte for byte; none when unreadable.
std::optional<std::string> ReadDataFile(const std::string& name);

bool DataFileExists(const std::string& name);

// Fields of a file written as a series of "~field~" + CR LF: the first byte is
// a tilde, no field is empty or holds a tilde, and every separator is exactly
// CR LF. Fields may hold CR LF themselves.
struct TildeFields {
  std::vector<std::string> fields;
  std::string error;  // empty when the frame is sound
};
TildeFields ReadTildeFields(std::string_view text);

struct StartupEntry {
  std::string key;
  std::string fileName;
  std::string description;
};

struct StartupFile {
  std::string name;
  std::string version;
  std::string count;
  std::vector<StartupEntry> entries;
  std::string error;
};
StartupFile ReadStartupFile();

struct LanguageFile {
  std::string fileName;  // as listed in the start-up file
  std::vector<std::string> fields;
  std::vector<std::string> messages;  // index 1 to 92 when complete; index 0 unused
  std::string error;
};
// Every language listed in the start-up file, read and split into messages.
std::vector<LanguageFile> ReadLanguageFiles();

}  // namespace data_files
