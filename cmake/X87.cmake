# FPDEMO_X87: whether the coprocessor path computes on this target's x87.
# Without it the coprocessor path runs on the emulator's arithmetic, and the
# build holds no x87 instruction. On by default only where the target has an
# x87 (x86 and x86-64).
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#if !defined(__x86_64__) && !defined(__i386__)
#error no x87
#endif
int main() { return 0; }
]] FPDEMO_TARGET_HAS_X87)

option(FPDEMO_X87 "Run the coprocessor path on the target's x87" ${FPDEMO_TARGET_HAS_X87})
if(FPDEMO_X87 AND NOT FPDEMO_TARGET_HAS_X87)
  message(FATAL_ERROR "FPDEMO_X87 is on, but the target has no x87")
endif()
if(FPDEMO_X87)
  add_compile_definitions(FPDEMO_X87=1)
else()
  add_compile_definitions(FPDEMO_X87=0)
  message(STATUS "FPDEMO_X87 is off: the coprocessor path runs on the emulator's arithmetic")
endif()
