/*
 * Manages the picture blocks that let moving things be drawn and then undone. A null image means
 * there is no block; capture and put-back then do nothing, so drawing goes on without restoring.
 */
#include "earthmoon/save_buffers.h"

#include "platform/graph/graph.h"
#include "platform/runtime/heap.h"

namespace earthmoon {

SaveBuffers& Saves() {
  static SaveBuffers buffers;
  return buffers;
}

void Allocate(SaveBuffer& buffer, const ScreenBox& box) {
  // Frees the old block first, so repeated saves into one handle do not leak.
  Release(buffer);
  buffer.image = runtime::FarAllocZeroed(graph::imagesize(box.x1, box.y1, box.x2, box.y2));
}

void Capture(const SaveBuffer& buffer, const ScreenBox& box) {
  // The box must not exceed the one allocated, as getimage writes all of it.
  if (buffer.image != nullptr) graph::getimage(box.x1, box.y1, box.x2, box.y2, buffer.image);
}

void SaveUnder(SaveBuffer& buffer, const ScreenBox& box) {
  Allocate(buffer, box);
  Capture(buffer, box);
}

void PutBack(const SaveBuffer& buffer, int x, int y) {
  if (buffer.image != nullptr) graph::putimage(x, y, buffer.image, graph::COPY_PUT);
}

void Release(SaveBuffer& buffer) {
  runtime::FarFree(buffer.image);
  // Cleared so that a later PutBack or Release does not reach the freed block.
  buffer.image = nullptr;
}

void ReleaseSaveBuffers() {
  SaveBuffers& saves = Saves();
  for (auto* group : {&saves.MarkerSave, &saves.ModelSave, &saves.ZoomSave}) {
    for (SaveBuffer& buffer : *group) Release(buffer);
  }
}

}  // namespace earthmoon
