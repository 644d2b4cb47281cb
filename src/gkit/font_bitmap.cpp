/*
 * Allocates a slot's glyph bitmap, at least one byte long, and leaves the slot unchanged when
 * allocation fails.
 */
#include "gkit/font_readers.h"
#include "gkit/kit_heap.h"

namespace gkit {

uint8_t* AllocateBitmap(FontSlot& slot, uint32_t bytes) {
  const uint32_t size = bytes == 0 ? 1 : bytes;
  auto* bitmap = static_cast<uint8_t*>(KitAllocate(size));
  if (bitmap != nullptr) {
    slot.bitmap = bitmap;
    slot.bitmap_bytes = size;
  }
  return bitmap;
}

}  // namespace gkit
