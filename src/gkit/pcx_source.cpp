/*
 * Supplies coded image bytes from a heap block, or straight from the file when no block is
 * granted. Start picks the source and has to run before the first Next; Refill takes over once the
 * block's bytes are used up.
 */
#include "gkit/pcx_source.h"

#include <cstring>

#include "gkit/kit_heap.h"

namespace gkit {

namespace {
constexpr uint32_t kWholeDataLimit = 64000;
constexpr uint32_t kFirstBlockRequest = 60000;
constexpr uint32_t kSmallestBlock = 1024;
}  // namespace

CodedData::~CodedData() { KitFree(block_); }

bool CodedData::AllocateBlock(uint32_t bytes) {
  block_ = static_cast<uint8_t*>(KitAllocate(bytes));
  if (block_ != nullptr) capacity_ = bytes;
  return block_ != nullptr;
}

bool CodedData::Start(uint32_t data_length) {
  if (data_length < kWholeDataLimit && AllocateBlock(data_length)) {
    whole_ = true;
    filled_ = data_length;
    return file_.Read(block_, data_length) == data_length;
  }
  // Halve the request while it is refused, the last try being the smallest block.
  for (uint32_t request = kFirstBlockRequest; request > kSmallestBlock; request /= 2) {
    // The requests run 60000, 30000, 15000, 7500, 3750 and 1875; 937 ends the loop.
    if (AllocateBlock(request)) return true;
  }
  // A refusal here leaves capacity_ at 0, which Refill takes as byte-at-a-time.
  AllocateBlock(kSmallestBlock);
  return true;
}

bool CodedData::Refill(uint8_t& byte) {
  if (capacity_ == 0) return file_.Read(&byte, 1) == 1;
  if (whole_) {
    byte = 0;
    return true;
  }
  const int64_t got = file_.Read(block_, capacity_);
  const uint32_t kept = got > 0 ? static_cast<uint32_t>(got) : 0;
  std::memset(block_ + kept, 0, capacity_ - kept);
  filled_ = capacity_;
  // Byte 0 is handed out by this call, so Next goes on from 1.
  position_ = 1;
  byte = block_[0];
  return true;
}

}  // namespace gkit
