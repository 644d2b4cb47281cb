/*
 * Operands are copied into 80-bit memory images, run through one x87 instruction in inline
 * assembly, and returned with the exception flags translated to the emulator's bits. Every
 * assembly block clears the exceptions first, pops all it pushed, and reads the status word only
 * after the result is stored or compared, so exceptions raised by the store itself count.
 * RoundToIntegral and StoreInteger take a rounding mode, so they load a control word of their own
 * and put the caller's back; the other operations run under the one in force.
 */
#include "x87_reference.h"

#include <cstring>

namespace fpu::emu::reference {
namespace {

// An 80-bit value as fldt/fstpt read and write it.
struct alignas(16) Memory80 {
  // Bytes 0 to 7 hold the significand and bytes 8 and 9 the sign and exponent, low byte first. The
  // alignment pads the struct to 16 bytes, but the instructions touch only these ten.
  unsigned char bytes[10];
};

// Copying field by field keeps the image independent of the order and padding of Ext80's members.
// For 1.0 the bytes are seven zeros, 80, FF, 3F.
Memory80 ToMemory(Ext80 a) {
  Memory80 m{};
  std::memcpy(m.bytes, &a.significand, 8);
  std::memcpy(m.bytes + 8, &a.sign_exponent, 2);
  return m;
}

Ext80 FromMemory(const Memory80& m) {
  Ext80 a{};
  std::memcpy(&a.significand, m.bytes, 8);
  std::memcpy(&a.sign_exponent, m.bytes + 8, 2);
  return a;
}

// Status word exception bits (IE DE ZE OE UE PE) to ExceptionFlag bits; the
// denormal-operand flag has no counterpart.
uint8_t FlagsFromStatus(uint16_t status) {
  // The condition codes and stack-top bits of the status word are ignored. A status whose low byte
  // is 0x30 gives kUnderflow | kInexact.
  uint8_t flags = 0;
  if (status & 0x01) flags |= kInvalid;
  if (status & 0x04) flags |= kInfinite;
  if (status & 0x08) flags |= kOverflow;
  if (status & 0x10) flags |= kUnderflow;
  if (status & 0x20) flags |= kInexact;
  return flags;
}

// Default control word (all exceptions masked, 64-bit precision) with the
// rounding control field set to `mode`.
uint16_t ControlWord(Rounding mode) {
  // Indexed by Rounding: nearest, toward zero, down, up. The hardware field in bits 10 and 11
  // numbers them differently, with down as 1, up as 2 and toward zero as 3, hence the table
  // instead of a shift. Toward zero gives 0x037F | 0x0C00 = 0x0F7F.
  static constexpr uint16_t kRoundingField[] = {0x0000, 0x0C00, 0x0400, 0x0800};
  return static_cast<uint16_t>(0x037F | kRoundingField[static_cast<int>(mode)]);
}

// st(0) = a, st(1) = b, then `op` computes into st(0), which is stored.
#define FPDEMO_X87_BINARY(op)                                                              \
  Memory80 ma = ToMemory(a), mb = ToMemory(b), mr;                                         \
  uint16_t status;                                                                         \
  asm volatile("fnclex\n\tfldt %[b]\n\tfldt %[a]\n\t" op                                    \
               "\n\tfstpt %[r]\n\tfstp %%st(0)\n\tfnstsw %[s]"                              \
               : [r] "=m"(mr), [s] "=m"(status)                                             \
               : [a] "m"(ma), [b] "m"(mb));                                                 \
  return {FromMemory(mr), FlagsFromStatus(status)}

// The compare sets the processor's carry, zero and parity flags from st(0) = a against st(1) = b,
// so a = 1 and b = 2 sets carry alone and yields Less. It pops a, and fstp then drops b without
// changing those flags, so the set instructions can still read them afterwards.
X87Result<Ordering> CompareWith(Ext80 a, Ext80 b, bool signaling) {
  Memory80 ma = ToMemory(a), mb = ToMemory(b);
  uint16_t status;
  uint8_t below, equal, unordered;
  // fcomip raises invalid for any NaN, fucomip for a signalling NaN but not a quiet one. The
  // ordering they report is the same.
  if (signaling) {
    asm volatile("fnclex\n\tfldt %[b]\n\tfldt %[a]\n\tfcomip %%st(1), %%st\n\tfstp %%st(0)\n\t"
                 "setb %[lt]\n\tsete %[eq]\n\tsetp %[un]\n\tfnstsw %[s]"
                 : [lt] "=q"(below), [eq] "=q"(equal), [un] "=q"(unordered), [s] "=m"(status)
                 : [a] "m"(ma), [b] "m"(mb)
                 : "cc");
  } else {
    asm volatile("fnclex\n\tfldt %[b]\n\tfldt %[a]\n\tfucomip %%st(1), %%st\n\tfstp %%st(0)\n\t"
                 "setb %[lt]\n\tsete %[eq]\n\tsetp %[un]\n\tfnstsw %[s]"
                 : [lt] "=q"(below), [eq] "=q"(equal), [un] "=q"(unordered), [s] "=m"(status)
                 : [a] "m"(ma), [b] "m"(mb)
                 : "cc");
  }
  // Unordered must be tested first, because that outcome sets carry and zero as well and would
  // otherwise pass for Equal.
  Ordering order = unordered ? Ordering::Unordered
                   : equal   ? Ordering::Equal
                   : below   ? Ordering::Less
                             : Ordering::Greater;
  return {order, FlagsFromStatus(status)};
}

// The size of Int picks the 16-, 32- or 64-bit form of fistp, which rounds by the loaded control
// word and pops. As invalid is masked, a NaN or a value that does not fit stores the most negative
// integer and reports kInvalid: 40000 to int16_t gives -32768. For 2.5 toward zero the result is 2
// with kInexact.
template <typename Int>
X87Result<Int> StoreInteger(Ext80 a, Rounding mode) {
  Memory80 ma = ToMemory(a);
  // All three are 16 bits wide, the size that fnstcw, fldcw and fnstsw access in memory.
  uint16_t control = ControlWord(mode), saved, status;
  Int value;
  if constexpr (sizeof(Int) == 2) {
    asm volatile("fnstcw %[old]\n\tfldcw %[cw]\n\tfnclex\n\tfldt %[a]\n\tfistps %[v]\n\t"
                 "fnstsw %[s]\n\tfldcw %[old]"
                 : [v] "=m"(value), [s] "=m"(status), [old] "=m"(saved)
                 : [a] "m"(ma), [cw] "m"(control));
  } else if constexpr (sizeof(Int) == 4) {
    asm volatile("fnstcw %[old]\n\tfldcw %[cw]\n\tfnclex\n\tfldt %[a]\n\tfistpl %[v]\n\t"
                 "fnstsw %[s]\n\tfldcw %[old]"
                 : [v] "=m"(value), [s] "=m"(status), [old] "=m"(saved)
                 : [a] "m"(ma), [cw] "m"(control));
  } else {
    asm volatile("fnstcw %[old]\n\tfldcw %[cw]\n\tfnclex\n\tfldt %[a]\n\tfistpll %[v]\n\t"
                 "fnstsw %[s]\n\tfldcw %[old]"
                 : [v] "=m"(value), [s] "=m"(status), [old] "=m"(saved)
                 : [a] "m"(ma), [cw] "m"(control));
  }
  return {value, FlagsFromStatus(status)};
}

}  // namespace

X87Result<Ext80> Add(Ext80 a, Ext80 b) { FPDEMO_X87_BINARY("fadd %%st(1), %%st"); }
// In this operand order the destination comes last, so the instruction computes st(0) - st(1),
// which is a - b because b was pushed first: 5 and 3 give 2. Div depends on the same order.
X87Result<Ext80> Sub(Ext80 a, Ext80 b) { FPDEMO_X87_BINARY("fsub %%st(1), %%st"); }
X87Result<Ext80> Mul(Ext80 a, Ext80 b) { FPDEMO_X87_BINARY("fmul %%st(1), %%st"); }
X87Result<Ext80> Div(Ext80 a, Ext80 b) { FPDEMO_X87_BINARY("fdiv %%st(1), %%st"); }
#undef FPDEMO_X87_BINARY

// fscale multiplies st(0) by two to the power of st(1), so n is pushed before a; 1.5 with n = 3
// gives 12. An int32_t loads exactly, so the exponent has no fraction to truncate. The first pop
// stores the result and the second drops n.
X87Result<Ext80> Scale(Ext80 a, int32_t n) {
  Memory80 ma = ToMemory(a), mr;
  uint16_t status;
  asm volatile("fnclex\n\tfildl %[n]\n\tfldt %[a]\n\tfscale\n\tfstpt %[r]\n\tfstp %%st(0)\n\t"
               "fnstsw %[s]"
               : [r] "=m"(mr), [s] "=m"(status)
               : [a] "m"(ma), [n] "m"(n));
  return {FromMemory(mr), FlagsFromStatus(status)};
}

// Expands to a whole function body that expects a parameter named a. `op` must replace st(0)
// without pushing or popping, since the single fstpt is what empties the stack.
#define FPDEMO_X87_UNARY(op)                                                      \
  Memory80 ma = ToMemory(a), mr;                                                  \
  uint16_t status;                                                                \
  asm volatile("fnclex\n\tfldt %[a]\n\t" op "\n\tfstpt %[r]\n\tfnstsw %[s]"         \
               : [r] "=m"(mr), [s] "=m"(status)                                   \
               : [a] "m"(ma));                                                    \
  return {FromMemory(mr), FlagsFromStatus(status)}

X87Result<Ext80> Sqrt(Ext80 a) { FPDEMO_X87_UNARY("fsqrt"); }
// fchs and fabs change only the sign bit, even of a NaN, and 80-bit loads and stores raise nothing
// for a signalling NaN, so Negate and Abs report no flags for it.
X87Result<Ext80> Negate(Ext80 a) { FPDEMO_X87_UNARY("fchs"); }
X87Result<Ext80> Abs(Ext80 a) { FPDEMO_X87_UNARY("fabs"); }
#undef FPDEMO_X87_UNARY

X87Result<Ordering> Compare(Ext80 a, Ext80 b) { return CompareWith(a, b, false); }
X87Result<Ordering> CompareSignaling(Ext80 a, Ext80 b) { return CompareWith(a, b, true); }

// frndint has no mode operand and follows the control word, so the requested mode is loaded around
// it. 2.5 becomes 2 to nearest and 3 upward, both with kInexact.
X87Result<Ext80> RoundToIntegral(Ext80 a, Rounding mode) {
  Memory80 ma = ToMemory(a), mr;
  uint16_t control = ControlWord(mode), saved, status;
  asm volatile("fnstcw %[old]\n\tfldcw %[cw]\n\tfnclex\n\tfldt %[a]\n\tfrndint\n\tfstpt %[r]\n\t"
               "fnstsw %[s]\n\tfldcw %[old]"
               : [r] "=m"(mr), [s] "=m"(status), [old] "=m"(saved)
               : [a] "m"(ma), [cw] "m"(control));
  return {FromMemory(mr), FlagsFromStatus(status)};
}

// Expects a parameter named value and reads it from memory in the format the mnemonic names.
// Integers of up to 64 bits fit the significand, so those loads are exact.
#define FPDEMO_X87_LOAD(load)                                                     \
  Memory80 mr;                                                                    \
  uint16_t status;                                                                \
  asm volatile("fnclex\n\t" load " %[v]\n\tfstpt %[r]\n\tfnstsw %[s]"               \
               : [r] "=m"(mr), [s] "=m"(status)                                   \
               : [v] "m"(value));                                                 \
  return {FromMemory(mr), FlagsFromStatus(status)}

X87Result<Ext80> FromInt16(int16_t value) { FPDEMO_X87_LOAD("filds"); }
X87Result<Ext80> FromInt32(int32_t value) { FPDEMO_X87_LOAD("fildl"); }
X87Result<Ext80> FromInt64(int64_t value) { FPDEMO_X87_LOAD("fildll"); }
// The integer carries the bit pattern of a float, which flds reads as such. Unlike an 80-bit load,
// this one converts: a signalling NaN such as 7F800001 comes out quiet with kInvalid. FromFloat64
// behaves alike.
X87Result<Ext80> FromFloat32(uint32_t value) { FPDEMO_X87_LOAD("flds"); }
X87Result<Ext80> FromFloat64(uint64_t value) { FPDEMO_X87_LOAD("fldl"); }
#undef FPDEMO_X87_LOAD

X87Result<int16_t> ToInt16(Ext80 a, Rounding mode) { return StoreInteger<int16_t>(a, mode); }
X87Result<int32_t> ToInt32(Ext80 a, Rounding mode) { return StoreInteger<int32_t>(a, mode); }
X87Result<int64_t> ToInt64(Ext80 a, Rounding mode) { return StoreInteger<int64_t>(a, mode); }

// The narrowing happens in the store itself, so rounding, overflow and underflow show up only in a
// status read after it. `type` is an unsigned integer that receives the bit pattern: 1.0 stored by
// fstps gives 3F800000.
#define FPDEMO_X87_STORE(type, store)                                             \
  Memory80 ma = ToMemory(a);                                                      \
  type value;                                                                     \
  uint16_t status;                                                                \
  asm volatile("fnclex\n\tfldt %[a]\n\t" store " %[v]\n\tfnstsw %[s]"               \
               : [v] "=m"(value), [s] "=m"(status)                                \
               : [a] "m"(ma));                                                    \
  return {value, FlagsFromStatus(status)}

X87Result<uint32_t> ToFloat32(Ext80 a) { FPDEMO_X87_STORE(uint32_t, "fstps"); }
X87Result<uint64_t> ToFloat64(Ext80 a) { FPDEMO_X87_STORE(uint64_t, "fstpl"); }
#undef FPDEMO_X87_STORE

}  // namespace fpu::emu::reference
