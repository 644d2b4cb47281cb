// QEXSTART.TXT through LoadStartupFile, with and without enough memory. A
// loaded table must keep the limits of its fields; a failed load must keep
// nothing of the table, and no block may stay held after the table is freed.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/language_selection.h"
#include "frame/load_result.h"
#include "frame/startup_file.h"
#include "platform/pc/machine.h"
#include "platform/runtime/heap.h"
#include "scratch_dir.h"

namespace {
// Heap beyond the file's own buffer in the limited load: a table of a few
// entries and some of their texts.
constexpr int64_t kSpareHeap = 160;

void CheckTable() {
  if (frame::LanguageCount < 1 || frame::LanguageCount > frame::kMaxListedLanguages) std::abort();
  for (int k = 0; k < frame::LanguageCount; ++k) {
    const frame::StartupEntry& entry = frame::StartupTable[k];
    const size_t name = std::strlen(entry.language_file), description = std::strlen(entry.description);
    if (name < 1 || name > frame::kMaxLanguageFileName || description < 1 || description > frame::kMaxDescription) {
      std::abort();
    }
  }
}

// Loads the file with the far heap limited to `heap_limit` bytes (-1: no limit).
int16_t Load(int64_t heap_limit) {
  pc::TheMachine().settings.heap_limit = heap_limit;
  const int16_t result = fuzz::InScratchDirectory([] { return frame::LoadStartupFile(); });
  if (result == frame::kLoaded) {
    CheckTable();
    frame::FreeStartupTable();
  } else if (frame::StartupTable != nullptr) {
    std::abort();
  }
  if (runtime::FarHeapBytesInUse() != 0) std::abort();
  return result;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  return 0;
}

// Once with all the memory it asks for, once with room for the file and
// little more, so that the table or an entry's copies run out part-way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::WriteScratchFile(frame::kStartupFileName, data, size);
  const int16_t unlimited = Load(-1);
  const int16_t limited = Load(static_cast<int64_t>(size) + kSpareHeap);
  if (limited == frame::kLoaded && unlimited != frame::kLoaded) std::abort();
  return 0;
}
