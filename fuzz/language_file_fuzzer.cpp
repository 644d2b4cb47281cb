// A language file through LoadLanguageFile, under the name the start-up
// table gives it. A loaded table holds 92 texts without a tilde.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "frame/language_file.h"
#include "frame/load_result.h"
#include "frame/startup_file.h"
#include "platform/pc/machine.h"
#include "scratch_dir.h"

namespace {
// LoadLanguageFile takes its file name from the start-up table, so this must equal the fifth field
// of kStartupText.
constexpr const char kLanguageFile[] = "ENGLISH.TXT";
constexpr std::string_view kStartupText = "~QEXSTART.TXT~\r\n~v0.1~\r\n~1~\r\n~E~\r\n~ENGLISH.TXT~\r\n~E = English~\r\n";

void CheckMessages() {
  // Message numbers start at 1, so the loop includes kMessageCount itself.
  for (frame::MessageRef n = 1; n <= frame::kMessageCount; ++n) {
    const char* text = frame::Message(n);
    // A tilde closes a field in the file, so one inside a stored text would mean a field boundary
    // was missed.
    if (text[0] == '\0' || std::strchr(text, '~') != nullptr) std::abort();
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  fuzz::WriteScratchFile(frame::kStartupFileName, reinterpret_cast<const uint8_t*>(kStartupText.data()),
                       kStartupText.size());
  // The table is loaded once and serves every later input; if this fixed text fails to load, no
  // input could be judged.
  if (fuzz::InScratchDirectory([] { return frame::LoadStartupFile(); }) != frame::kLoaded) std::abort();
  frame::SelectedLanguage = 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(kLanguageFile, data, size);
  // A refused file is a valid outcome, so only a loaded one has its messages checked.
  if (fuzz::InScratchDirectory([] { return frame::LoadLanguageFile(); }) == frame::kLoaded) CheckMessages();
  return 0;
}
