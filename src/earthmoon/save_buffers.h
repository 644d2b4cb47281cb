#pragma once
// The demonstration's save buffers: the picture under each moving thing,
// one buffer per page, in the graphics library's image format. A handle
// that holds nothing is empty; releasing empties it.
#include <array>

namespace earthmoon {

struct SaveBuffer {
  void* image = nullptr;
};

struct SaveBuffers {
  std::array<SaveBuffer, 2> MarkerSave;
  std::array<SaveBuffer, 2> ModelSave;
  std::array<SaveBuffer, 2> ZoomSave;
};

SaveBuffers& Saves();

struct ScreenBox {
  int x1, y1, x2, y2;
};

// Releases what `buffer` holds and gives it a new block the size of `box`;
// without memory the buffer stays empty.
void Allocate(SaveBuffer& buffer, const ScreenBox& box);
// The picture inside `box` into the buffer (nothing when it is empty).
void Capture(const SaveBuffer& buffer, const ScreenBox& box);
// Allocate, then Capture.
void SaveUnder(SaveBuffer& buffer, const ScreenBox& box);
// Puts the saved picture back with its top-left corner at (x, y); nothing
// when the buffer is empty.
void PutBack(const SaveBuffer& buffer, int x, int y);
void Release(SaveBuffer& buffer);

// Releases every buffer still held.
void ReleaseSaveBuffers();

}  // namespace earthmoon
