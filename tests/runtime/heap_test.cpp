#include "platform/runtime/heap.h"

#include <gtest/gtest.h>

#include "platform/pc/machine.h"
#include "platform/runtime/startup.h"

namespace {

class FarHeap : public ::testing::Test {
 protected:
  void SetUp() override { Start(-1); }
  void Start(int64_t limit) {
    pc::ResetMachine({.heap_limit = limit}, nullptr);
    runtime::StartRuntime();
  }
};

TEST_F(FarHeap, BlocksAreZeroFilled) {
  auto* block = static_cast<unsigned char*>(runtime::FarAllocZeroed(4096));
  ASSERT_NE(block, nullptr);
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(block[i], 0) << i;
  runtime::FarFree(block);
}

TEST_F(FarHeap, ZeroBytesAreNeverGiven) { EXPECT_EQ(runtime::FarAllocZeroed(0), nullptr); }

TEST_F(FarHeap, LimitRefusesExactlyTheBlockThatWouldExceedIt) {
  Start(100);
  void* first = runtime::FarAllocZeroed(60);
  ASSERT_NE(first, nullptr);
  // 60 + 41 is one byte too many. The refused request must not be counted, or the 40 bytes asked
  // for next would fail as well.
  EXPECT_EQ(runtime::FarAllocZeroed(41), nullptr);
  void* second = runtime::FarAllocZeroed(40);
  ASSERT_NE(second, nullptr) << "60 + 40 is exactly the limit";
  EXPECT_EQ(runtime::FarAllocZeroed(1), nullptr);
  EXPECT_EQ(runtime::FarHeapBytesInUse(), 100u);
  runtime::FarFree(first);
  void* again = runtime::FarAllocZeroed(60);
  EXPECT_NE(again, nullptr) << "freed bytes can be obtained again";
  runtime::FarFree(again);
  runtime::FarFree(second);
  EXPECT_EQ(runtime::FarHeapBytesInUse(), 0u);
}

TEST_F(FarHeap, ZeroLimitRefusesEverything) {
  Start(0);
  EXPECT_EQ(runtime::FarAllocZeroed(1), nullptr);
}

TEST_F(FarHeap, HugeRequestIsRefusedWithoutOverflow) {
  EXPECT_EQ(runtime::FarAllocZeroed(SIZE_MAX), nullptr);
  Start(100);
  // A few bytes of bookkeeping added to this size would wrap round: 16 more gives 7, which would
  // slip under the limit of 100.
  EXPECT_EQ(runtime::FarAllocZeroed(SIZE_MAX - 8), nullptr);
}

TEST_F(FarHeap, FreeOfNullIsIgnored) {
  runtime::FarFree(nullptr);
  EXPECT_EQ(runtime::FarHeapBytesInUse(), 0u);
}

TEST_F(FarHeap, FreeCountIsTheMachineSetting) {
  pc::ResetMachine({.free_far_heap = 63999}, nullptr);
  EXPECT_EQ(runtime::FreeFarHeapBytes(), 63999u);
}

}  // namespace
