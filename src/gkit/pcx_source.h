#pragma once
// Where the run-length coded image data of a PCX file comes from: the whole
// data in one block, a block refilled as its bytes are used, or the file one
// byte at a time when no block can be had. Past the end of the data a block
// yields zeros; only the byte-at-a-time source reports the end.
#include <cstdint>

#include "gkit/kit_file.h"

namespace gkit {

class CodedData {
 public:
  explicit CodedData(KitFile& file) : file_(file) {}
  CodedData(const CodedData&) = delete;
  CodedData& operator=(const CodedData&) = delete;
  ~CodedData();

  // Chooses the source for `data_length` bytes at the file's position; false
  // when the whole data was read into one block and came back short.
  bool Start(uint32_t data_length);

  // The next byte; false at the end of the file in the byte-at-a-time case.
  bool Next(uint8_t& byte) {
    if (position_ < filled_) {
      byte = block_[position_++];
      return true;
    }
    return Refill(byte);
  }

 private:
  bool Refill(uint8_t& byte);
  bool AllocateBlock(uint32_t bytes);

  KitFile& file_;
  uint8_t* block_ = nullptr;
  uint32_t capacity_ = 0;  // 0: one byte at a time
  uint32_t filled_ = 0;
  uint32_t position_ = 0;
  bool whole_ = false;
};

}  // namespace gkit
