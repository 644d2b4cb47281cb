// The period machines: what each one's CPU and coprocessor take per
// instruction. Coprocessor cycles are those of Intel's data sheets of the
// 8087, 80287 and 80387, written as the published range, costed at its
// midpoint (Mid), or where the range starts at a trivial operand as the data
// sheet's typical figure (Typical); a single number is the data sheet's only
// figure. CPU cycles are those of Intel's programmer's reference manuals of
// the 8086/8088, 80286 and 80386, plus the bus's wait states. Estimates are
// marked as such.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

// A published range, costed at its midpoint.
consteval double Mid(double low, double high) { return (low + high) / 2; }

// A published typical figure, within its published range.
consteval double Typical(double typical, double low, double high) {
  if (typical < low || typical > high) throw "a typical figure outside its range";
  return typical;
}

// The 8087's execution clocks, which the 80287 has too (its data sheet gives
// the same), at the coprocessor's clock; a memory operand's effective
// address is the CPU's part, in .escape.
constexpr X87CycleTable k8087Cycles({
    {F::kFldRegister, Mid(17, 22)},
    {F::kFldFloat32, Mid(38, 56)},
    {F::kFldFloat64, Mid(40, 60)},
    {F::kFldExtended, Mid(53, 65)},
    {F::kFstRegister, Mid(15, 22)},
    {F::kFstFloat32, Mid(84, 90)},
    {F::kFstFloat64, Mid(96, 104)},
    {F::kFstExtended, Mid(52, 58)},
    {F::kFildInt16, Mid(46, 54)},
    {F::kFildInt32, Mid(52, 60)},
    {F::kFildInt64, Mid(60, 68)},
    {F::kFistInt16, Mid(80, 90)},
    {F::kFistInt32, Mid(82, 92)},
    {F::kFistInt64, Mid(94, 105)},
    {F::kFaddRegister, Mid(70, 100)},
    {F::kFaddFloat64, Mid(95, 125)},
    {F::kFsubRegister, Mid(70, 100)},
    {F::kFsubFloat64, Mid(95, 125)},
    // 90-145 in all; 130-145 when a significand is longer than 24 bits, as
    // a double's is (the data sheet's 27 us at 5 MHz for an extended multiply).
    {F::kFmulRegister, Mid(130, 145)},
    {F::kFmulFloat64, Mid(154, 168)},
    {F::kFdivRegister, Mid(193, 203)},
    {F::kFdivFloat64, Mid(220, 230)},
    {F::kFsqrt, Mid(180, 186)},
    {F::kFcomRegister, Mid(40, 50)},
    {F::kFcomFloat64, Mid(65, 75)},
    {F::kFtst, Mid(38, 48)},
    {F::kFxam, Mid(12, 23)},
    {F::kFstsw, Mid(12, 18)},
    {F::kFstcw, Mid(12, 18)},
    {F::kFldcw, Mid(7, 14)},
    {F::kFxch, Mid(10, 15)},
    {F::kFchs, Mid(10, 17)},
    {F::kFabs, Mid(10, 17)},
    {F::kFldz, Mid(11, 17)},
    {F::kFld1, Mid(15, 21)},
    {F::kFldConstant, Mid(16, 22)},
    // 15 for an operand already reduced.
    {F::kFprem, Typical(125, 15, 190)},
    // 16 for an operand that is already an integer.
    {F::kFrndint, Typical(45, 16, 50)},
    {F::kFscale, Mid(32, 38)},
    // 30 for an angle of zero; the typical figure is the data sheet's 90 us
    // at 5 MHz for a tangent.
    {F::kFptan, Typical(450, 30, 540)},
    {F::kFpatan, Mid(250, 800)},
    {F::kF2xm1, Mid(310, 630)},
    {F::kFyl2x, Mid(900, 1100)},
    {F::kFyl2xp1, Mid(700, 1000)},
    {F::kFwait, 0},  // the CPU's WAIT, counted in .escape
});

// The 80387's clock counts.
constexpr X87CycleTable k80387Cycles({
    {F::kFldRegister, 14},
    {F::kFldFloat32, 20},
    {F::kFldFloat64, 25},
    {F::kFldExtended, 44},
    {F::kFstRegister, 11},
    {F::kFstFloat32, 44},
    {F::kFstFloat64, 45},
    {F::kFstExtended, 53},
    {F::kFildInt16, Mid(61, 65)},
    {F::kFildInt32, Mid(45, 52)},
    {F::kFildInt64, Mid(56, 67)},
    {F::kFistInt16, Mid(82, 95)},
    {F::kFistInt32, Mid(79, 93)},
    {F::kFistInt64, Mid(80, 97)},
    {F::kFaddRegister, Mid(23, 31)},
    {F::kFaddFloat64, Mid(29, 37)},
    {F::kFsubRegister, Mid(26, 34)},
    {F::kFsubFloat64, Mid(28, 36)},
    {F::kFmulRegister, Mid(29, 57)},
    {F::kFmulFloat64, Mid(32, 57)},
    {F::kFdivRegister, Mid(88, 91)},
    {F::kFdivFloat64, 94},
    {F::kFsqrt, Mid(122, 129)},
    {F::kFcomRegister, 24},
    {F::kFcomFloat64, 31},
    {F::kFtst, 28},
    {F::kFxam, Mid(30, 38)},
    {F::kFstsw, 15},
    {F::kFstcw, 15},
    {F::kFldcw, 19},
    {F::kFxch, 18},
    {F::kFchs, Mid(24, 25)},
    {F::kFabs, 22},
    {F::kFldz, 20},
    {F::kFld1, 24},
    {F::kFldConstant, 40},
    {F::kFprem, Mid(74, 155)},
    {F::kFrndint, Mid(66, 80)},
    {F::kFscale, Mid(67, 86)},
    {F::kFptan, Mid(191, 497)},
    {F::kFpatan, Mid(314, 487)},
    {F::kF2xm1, Mid(211, 476)},
    {F::kFyl2x, Mid(120, 538)},
    {F::kFyl2xp1, Mid(257, 547)},
    {F::kFwait, 0},  // the CPU's WAIT, counted in .escape
});

// 8088: the 8086's cycles, with 4 more for each word of memory the 8-bit bus
// moves (the manual's 8088 figures), and at least 4 cycles for each byte of
// the instruction fetched, which bounds the short ones.
constexpr double k8088Fetch = 4;    // cycles a byte
constexpr double k8088Address = 9;  // EA of base + displacement

// The bits of a shift by CL (Op::kShiftByCount).
constexpr double kShiftCount = 4;

// 80286 and 80386: one wait state on each memory access (an estimate for
// the 8 MHz AT and a 16 MHz 80386); a transfer of control adds m, the
// components of the next instruction, taken as 1.
constexpr double kWait = 1;
constexpr double kM = 1;

constexpr PeriodMachine kMachines[] = {
    {
        .model = MachineModel::kXt,
        .cpu_hz = 4'772'727,          // 8088: the PC's 14.318 MHz crystal divided by 3
        .coprocessor_hz = 4'772'727,  // 8087: the CPU's clock
        .bus_bytes = 2,               // the 8087's cycles are given for the 8086's word transfers
        .cpu = CycleTable({
            {O::kMovRegReg, 2 * k8088Fetch},            // 2
            {O::kMovRegMem, 12 + k8088Address},         // 12 + EA
            {O::kMovMemReg, 13 + k8088Address},         // 13 + EA
            {O::kAluRegReg, 2 * k8088Fetch},            // 3
            {O::kAluRegMem, 13 + k8088Address},         // 13 + EA
            {O::kAluMemReg, 24 + k8088Address},         // 24 + EA
            {O::kMulWord, Mid(118, 133)},               // MUL reg16
            {O::kDivWord, Mid(144, 162)},               // DIV reg16
            {O::kShiftOne, 2 * k8088Fetch},             // 2
            {O::kRotateCarryOne, 2 * k8088Fetch},       // 2
            {O::kShiftByCount, 8 + 4 * kShiftCount},  // 8 + 4n
            {O::kJumpTaken, 16},
            {O::kJumpNotTaken, 2 * k8088Fetch},  // 4
            {O::kLoop, 17},
            {O::kCallNear, 23},
            {O::kReturnNear, 20},
            {O::kCallFar, 36},
            {O::kReturnFar, 32},
            {O::kInterrupt, 71},
            {O::kInterruptReturn, 44},
            {O::kPush, 15},
            {O::kPop, 12},
            {O::kOut, 8},               // OUT DX, AL
            {O::kIn, 8},                // IN AL, DX
            {O::kStringMoveWord, 25},   // REP MOVSW: 9 + 25n
            {O::kStringStoreWord, 14},  // REP STOSW: 9 + 14n
            {O::kEgaMemoryWait, 4},     // estimate: the EGA's wait states, about a bus cycle
            {O::kEgaPortWait, 0},       // estimate: the EGA's ports answer at bus speed
        }),
        .coprocessor = k8087Cycles,
        // Estimates: WAIT (1 byte) fetched in 4 cycles; ESC with a register
        // 2 bytes, with memory 4 bytes and the address; the 8088 adds 4
        // cycles to each word the 8087 moves.
        .escape = {.wait = k8088Fetch,
                   .register_form = 2 * k8088Fetch,
                   .memory_form = 4 * k8088Fetch + k8088Address,
                   .per_transfer = 4},
    },
    {
        .model = MachineModel::kAt,
        .cpu_hz = 8'000'000,          // 80286 of the 8 MHz AT
        .coprocessor_hz = 5'333'333,  // 80287: 2/3 of the CPU clock on the AT
        .bus_bytes = 2,
        .cpu = CycleTable({
            {O::kMovRegReg, 2},
            {O::kMovRegMem, 5 + kWait},
            {O::kMovMemReg, 3 + kWait},
            {O::kAluRegReg, 2},
            {O::kAluRegMem, 7 + kWait},
            {O::kAluMemReg, 7 + 2 * kWait},
            {O::kMulWord, 21},  // MUL reg16
            {O::kDivWord, 22},  // DIV reg16
            {O::kShiftOne, 2},
            {O::kRotateCarryOne, 2},
            {O::kShiftByCount, 5 + kShiftCount},  // 5 + n
            {O::kJumpTaken, 7 + kM},
            {O::kJumpNotTaken, 3},
            {O::kLoop, 8 + kM},
            {O::kCallNear, 7 + kM + kWait},
            {O::kReturnNear, 11 + kM + kWait},
            {O::kCallFar, 13 + kM + 2 * kWait},
            {O::kReturnFar, 15 + kM + 2 * kWait},
            {O::kInterrupt, 23 + kM + 5 * kWait},  // three words pushed, the vector's two read
            {O::kInterruptReturn, 17 + kM + 3 * kWait},
            {O::kPush, 3 + kWait},
            {O::kPop, 5 + kWait},
            {O::kOut, 3},                         // OUT DX, AL
            {O::kIn, 5},                          // IN AL, DX
            {O::kStringMoveWord, 4 + 2 * kWait},  // REP MOVSW: 5 + 4n
            {O::kStringStoreWord, 3 + kWait},     // REP STOSW: 4 + 3n
            {O::kEgaMemoryWait, 6},  // estimate: 8-bit bus cycle with 4 wait states, and the EGA's 2
            {O::kEgaPortWait, 4},    // estimate: 8-bit I/O cycle with 4 wait states
        }),
        .coprocessor = k8087Cycles,
        // Estimates: WAIT 3; the 80286 decodes ESC itself and moves every operand
        // word to the 80287 through its I/O ports, a memory and an I/O cycle each.
        .escape = {.wait = 3, .register_form = 4, .memory_form = 9, .per_transfer = 7},
    },
    {
        .model = MachineModel::k386,
        .cpu_hz = 16'000'000,          // 80386DX
        .coprocessor_hz = 16'000'000,  // 80387 at the CPU's clock
        .bus_bytes = 4,
        .cpu = CycleTable({
            {O::kMovRegReg, 2},
            {O::kMovRegMem, 4 + kWait},
            {O::kMovMemReg, 2 + kWait},
            {O::kAluRegReg, 2},
            {O::kAluRegMem, 6 + kWait},
            {O::kAluMemReg, 7 + 2 * kWait},
            {O::kMulWord, 22},  // MUL reg16: 9-22, early out; the top for a significand's full words
            {O::kDivWord, 22},  // DIV reg16
            {O::kShiftOne, 3},
            {O::kRotateCarryOne, 9},
            {O::kShiftByCount, 3},
            {O::kJumpTaken, 7 + kM},
            {O::kJumpNotTaken, 3},
            {O::kLoop, 11 + kM},
            {O::kCallNear, 7 + kM + kWait},
            {O::kReturnNear, 10 + kM + kWait},
            {O::kCallFar, 17 + kM + 2 * kWait},
            {O::kReturnFar, 18 + kM + 2 * kWait},
            {O::kInterrupt, 37 + 5 * kWait},  // real mode
            {O::kInterruptReturn, 22 + 3 * kWait},
            {O::kPush, 2 + kWait},
            {O::kPop, 4 + kWait},
            {O::kOut, 11},                        // OUT DX, AL
            {O::kIn, 13},                         // IN AL, DX
            {O::kStringMoveWord, 4 + 2 * kWait},  // REP MOVSW: 7 + 4n
            {O::kStringStoreWord, 5 + kWait},     // REP STOSW: 5 + 5n
            {O::kEgaMemoryWait, 14},  // estimate: an 8-bit ISA cycle at 8 MHz, about 1 us
            {O::kEgaPortWait, 8},     // estimate: an ISA I/O cycle
        }),
        .coprocessor = k80387Cycles,
        // Estimates: WAIT 6; the 80386 passes every ESC instruction and each
        // doubleword of its operand to the 80387 through I/O cycles.
        .escape = {.wait = 6, .register_form = 8, .memory_form = 8, .per_transfer = 2},
    },
};

}  // namespace

std::span<const PeriodMachine> PeriodMachines() { return kMachines; }

}  // namespace pc::model
