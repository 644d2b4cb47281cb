/*
 * Chooses the page that drawing goes to and the page that is shown, according to the recorded
 * mode. Modes 13 to 16 and 20 keep their pages in adapter memory, so a base address or an adapter
 * setting is enough. Modes 4 to 6 show one fixed window and keep the second page in the caller's
 * buffer, so showing the other page exchanges the two contents. The CGA page state tracks where
 * the draw page lies, and DrawPageBase follows it.
 */
#include "gkit/pages.h"

#include <cstddef>

#include "gkit/kit_heap.h"
#include "gkit/kit_state.h"
#include "platform/pc/adapter.h"
#include "platform/pc/machine.h"
#include "platform/pc/video_bios.h"

namespace gkit {

namespace {
// The extra paragraph leaves room to move the start up to a paragraph boundary.
constexpr uint32_t kLargeExchangeBlock = kCgaPageBytes + kParagraphBytes;
constexpr uint32_t kSmallExchangeStep = 1024;
constexpr uint32_t kSmallExchangeBlock = kSmallExchangeStep + kParagraphBytes;
constexpr uint8_t kHerculesShowPage0 = 0x0A;
constexpr uint8_t kHerculesShowPage1 = 0x8A;

bool IsCgaMode(int16_t mode) { return mode >= 4 && mode <= 6; }
bool IsHerculesMode(int16_t mode) { return mode == 20; }

// The other place of the CGA draw page's content: the screen or the buffer.
void FlipCgaContent(CgaPages& cga) { cga.content = cga.content == kColourWindow ? cga.buffer : kColourWindow; }

void CopyBytes(Paragraph from, uint32_t from_offset, Paragraph to, uint32_t to_offset, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) WriteMemory(to, to_offset + i, ReadMemory(from, from_offset + i));
}

void CopyToHost(Paragraph from, uint32_t offset, uint8_t* to, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) to[i] = ReadMemory(from, offset + i);
}

void CopyFromHost(const uint8_t* from, Paragraph to, uint32_t offset, uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) WriteMemory(to, offset + i, from[i]);
}

// Rounds up to a paragraph boundary: with 16-byte paragraphs 1234h becomes 1240h, and an aligned
// address stays. The result must not be passed to KitFree, which needs the original pointer.
uint8_t* ParagraphAligned(void* block) {
  const auto address = reinterpret_cast<uintptr_t>(block);
  return reinterpret_cast<uint8_t*>((address + kParagraphBytes - 1) & ~uintptr_t{kParagraphBytes - 1});
}
}  // namespace

int16_t SelectDrawPage(int16_t page, Paragraph buffer) {
  if (page < 0 || page >= kPageCount) return -1;
  KitState& kit = Kit();
  // Page sizes are in paragraphs: 200h is 8 KiB, so page 2 of mode 13 starts 400h paragraphs into
  // the window.
  const auto planar_page = [&](Paragraph paragraphs_per_page) {
    kit.DrawPageBase = static_cast<Paragraph>(kPlanarWindow + page * paragraphs_per_page);
  };
  switch (kit.KitMode) {
    case 13: planar_page(0x200); return 0;
    case 14: planar_page(0x400); return 0;
    case 15:
    case 16: planar_page(0x800); return 0;
    default: break;
  }
  if (IsHerculesMode(kit.KitMode)) {
    kit.DrawPageBase = page == 0 ? kHerculesPage0 : kColourWindow;
    return 0;
  }
  if (!IsCgaMode(kit.KitMode)) return -2;
  CgaPages& cga = kit.CgaPageState;
  // Selecting the current page again must not flip the content. It also leaves the remembered
  // buffer as it was, even if another is passed.
  if (page == cga.draw_page) return 0;
  // Stored before the flip, which may take this value as the new content address. The argument is
  // ignored for page 0.
  if (page != 0) cga.buffer = buffer;
  cga.draw_page = page;
  FlipCgaContent(cga);
  kit.DrawPageBase = cga.content;
  return 0;
}

int16_t SelectDisplayPage(int16_t page) {
  if (page < 0 || page >= kPageCount) return -1;
  KitState& kit = Kit();
  if (kit.KitMode >= 13 && kit.KitMode <= 16) {
    pc::SetDisplayPage(static_cast<uint8_t>(page));
    return 0;
  }
  if (IsHerculesMode(kit.KitMode)) {
    pc::TheMachine().adapter.WritePort(pc::kHerculesModePort, page == 0 ? kHerculesShowPage0 : kHerculesShowPage1);
    return 0;
  }
  if (!IsCgaMode(kit.KitMode)) return -2;
  CgaPages& cga = kit.CgaPageState;
  // Tested before the page comparison, so without a buffer even the page already shown gives -3.
  if (cga.buffer == 0) return -3;
  if (page == cga.display_page) return 0;
  cga.display_page = page;
  // With draw page 1 in the buffer and page 0 shown, showing page 1 moves the draw page to the
  // screen. Without the flip, drawing would go to the page just hidden.
  FlipCgaContent(cga);
  const int16_t result = SwapCgaPages();
  // After the exchange the draw page's content lies where `content` says:
  // on the screen when it is the page shown, else in the buffer.
  kit.DrawPageBase = cga.content;
  return result;
}

// Exchanges 16 KiB through a temporary block, in one step if memory allows, else in 16 steps of
// 1024 bytes.
int16_t SwapCgaPages() {
  const Paragraph buffer = Kit().CgaPageState.buffer;
  uint32_t step = kCgaPageBytes;
  void* block = KitAllocate(kLargeExchangeBlock);
  if (block == nullptr) {
    step = kSmallExchangeStep;
    block = KitAllocate(kSmallExchangeBlock);
    if (block == nullptr) return -2;
  }
  uint8_t* temporary = ParagraphAligned(block);
  for (uint32_t start = 0; start < kCgaPageBytes; start += step) {
    // The screen part is saved first because the next copy overwrites it.
    CopyToHost(kColourWindow, start, temporary, step);
    CopyBytes(buffer, start, kColourWindow, start, step);
    CopyFromHost(temporary, buffer, start, step);
  }
  KitFree(block);
  return 0;
}

}  // namespace gkit
