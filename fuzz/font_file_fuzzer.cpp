// A font file through LoadFont into slot 0, read by the reader that the
// file name's ending chooses (FONT_FILE_NAME, one target per format). A
// font that loads is drawn, upright by the fast renderer and turned in
// three directions by the general one, on a cleared 640 x 350 page: its
// glyphs stay inside their bitmap and the ink inside the page. The slot is
// emptied again after each input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gkit/font_slots.h"
#include "gkit/kit_heap.h"
#include "gkit/kit_modes.h"
#include "gkit/planar_routines.h"
#include "gkit/text.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"
#include "platform/runtime/startup.h"
#include "scratch_dir.h"
#include "untouched_planes.h"

namespace {
// Bitmaps of at most 16 KiB keep a malformed font's glyphs quick to draw.
constexpr uint32_t kFreeFarHeap = 16 * 1024;
constexpr uint32_t kPageBytes = 350 * 80;

// The font's first glyphs, its last (index count, where the bitmap may end
// early), the code after it, a space and codes spread over the rest.
std::string SampleText(const gkit::FontSlot& slot) {
  std::string text;
  for (const unsigned code : {slot.first + 0u, slot.first + 1u, slot.first + slot.count + 0u,
                              slot.first + slot.count + 1u, 0x20u, 0x41u, 0x80u, 0xFFu}) {
    if (code % 256 != 0) text += static_cast<char>(code % 256);
  }
  return text;
}

void DrawSamples(const gkit::FontSlot& slot) {
  const std::string text = SampleText(slot);
  gkit::DrawText(0, text.c_str(), 15, 300, 150);
  gkit::DrawTextAtCursor(0, text.c_str(), 5, 14, 2);
  gkit::DrawTextAtCursor(0, text.c_str(), 3, 9, 6);
  gkit::DrawTextAtCursor(0, text.c_str(), 7, 12, 4);
}

// Releases what a file reader attached to the slot.
void EmptySlot(gkit::FontSlot& slot) {
  gkit::KitFree(const_cast<uint8_t*>(slot.bitmap));
  for (const uint16_t* table : slot.glyph_tables) gkit::KitFree(const_cast<uint16_t*>(table));
  slot = gkit::FontSlot{};
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MakeScratchDirectory();
  pc::MachineSettings settings;
  settings.free_far_heap = kFreeFarHeap;
  pc::ResetMachine(settings, nullptr);
  runtime::StartRuntime();
  gkit::InstallPlanarRoutines();
  gkit::DeclareKitMode(16, 0, 0);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char name[] = FONT_FILE_NAME;
  fuzz::WriteScratchFile(name, data, size);
  pc::SetVideoMode(pc::kEgaHighMode);
  gkit::FontSlot& slot = gkit::FontSlotTable[0];
  if (fuzz::InScratchDirectory([&] { return gkit::LoadFont(0, name); }) == gkit::kFontOk) {
    DrawSamples(slot);
    if (!fuzz::PlanesClearFrom(kPageBytes)) std::abort();
  }
  EmptySlot(slot);
  return 0;
}
