// A font file through LoadFont into slot 0, read by the reader that the
// file name's ending chooses (FONT_FILE_NAME, one target per format). The
// slot is emptied again after each input.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "gkit/font_slots.h"
#include "gkit/kit_heap.h"
#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"
#include "scratch_dir.h"

namespace {
// Releases what a file reader attached to the slot.
void EmptySlot(gkit::FontSlot& slot) {
  gkit::KitFree(const_cast<uint8_t*>(slot.bitmap));
  for (const uint16_t* table : slot.glyph_tables) gkit::KitFree(const_cast<uint16_t*>(table));
  slot = gkit::FontSlot{};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::ResetMachine(pc::MachineSettings{}, nullptr);
  runtime::StartRuntime();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char name[] = FONT_FILE_NAME;
  fuzz::WriteScratchFile(name, data, size);
  fuzz::InScratchDirectory([&] { return gkit::LoadFont(0, name); });
  EmptySlot(gkit::FontSlotTable[0]);
  return 0;
}
