// QEXSTART.TXT through LoadStartupFile. A loaded table must keep the limits
// of its fields; a failed load must keep nothing of the table.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/load_result.h"
#include "frame/startup_file.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"
#include "scratch_dir.h"

namespace {
void CheckTable() {
  if (frame::LanguageCount < 1 || frame::LanguageCount > frame::kMaxLanguageCount) std::abort();
  for (int k = 0; k < frame::LanguageCount; ++k) {
    const frame::StartupEntry& entry = frame::StartupTable[k];
    const size_t name = std::strlen(entry.language_file), description = std::strlen(entry.description);
    if (name < 1 || name > frame::kMaxLanguageFileName || description < 1 || description > frame::kMaxDescription) {
      std::abort();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(frame::kStartupFileName, data, size);
  const int16_t result = fuzz::InScratchDirectory([] { return frame::LoadStartupFile(); });
  if (result == frame::kLoaded) {
    CheckTable();
    frame::FreeStartupTable();
  } else if (frame::StartupTable != nullptr) {
    std::abort();
  }
  if (runtime::FarHeapBytesInUse() != 0) std::abort();
  return 0;
}
