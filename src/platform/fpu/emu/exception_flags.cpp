/*
 * Keeps one byte of sticky flags per thread, handed out by reference.
 */
#include "platform/fpu/emu/ext80_core.h"

namespace fpu::emu {

namespace detail {
thread_local constinit uint8_t t_exception_flags = 0;
}  // namespace detail

uint8_t& ExceptionFlags() { return detail::t_exception_flags; }

}  // namespace fpu::emu
