// Every number of the period machines' cost model, with where it comes from.
//
// Sources: the Intel data sheets of the 8087, 80287 and 80387 for the
// coprocessor (midpoints of the published ranges), the Intel programmer's
// reference manuals of the 8088, 80286 and 80386 for the integer
// instructions. Estimates are marked as such: the wait states of the buses,
// the CPU's part of a coprocessor instruction and every instruction count of
// the emulator, the run-time and the platform's integer work. The counts were
// set from what the code has to do, then checked against one measurement: a
// 16 MHz 80386 with its 80387, a C compiler of 1988 and its emulator, double
// values in memory, in microseconds per statement (loop overhead of 1.3
// included): add 13.0 / 172, subtract 13.0 / 177, multiply 14.2 / 222, divide
// 16.8 / 255, `sum += a[i] * y[j]` 20.2 / 310, `a[i] *= scalar` 15.1 / 225.
// That emulator is 16-bit code on every machine, the 80386 included: its
// multiply and divide cost what 16-bit words make them cost, and twice less
// with 32-bit words.
#include "platform/pc/period_machine_tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

// ---------------------------------------------------------------- machines

// The 8087's cycles, which the 80287 has too.
constexpr X87CycleTable k8087Cycles({
    {F::kFldRegister, 19},  {F::kFldFloat32, 47},  {F::kFldFloat64, 50},  {F::kFldExtended, 59},
    {F::kFstRegister, 18},  {F::kFstFloat32, 87},  {F::kFstFloat64, 100}, {F::kFstExtended, 55},
    {F::kFildInt16, 50},    {F::kFildInt32, 55},   {F::kFildInt64, 56},   // FILD m64: 52-60
    {F::kFistInt16, 85},    {F::kFistInt32, 87},   {F::kFistInt64, 100},  // FISTP m64: 94-105
    {F::kFaddRegister, 85}, {F::kFaddFloat64, 110}, {F::kFsubRegister, 85}, {F::kFsubFloat64, 110},
    {F::kFmulRegister, 117}, {F::kFmulFloat64, 161}, {F::kFdivRegister, 198}, {F::kFdivFloat64, 225},
    {F::kFsqrt, 183},       {F::kFcomRegister, 45}, {F::kFcomFloat64, 70},  {F::kFtst, 43},
    {F::kFxam, 17},         // FXAM: 12-23
    {F::kFstsw, 15},        {F::kFstcw, 15},       {F::kFldcw, 10},
    {F::kFxch, 12},         {F::kFchs, 13},        {F::kFabs, 13},
    {F::kFldz, 16},         {F::kFld1, 16},        {F::kFldConstant, 19},
    {F::kFprem, 102},       {F::kFrndint, 33},     {F::kFscale, 35},
    {F::kFptan, 285},       {F::kFpatan, 525},     {F::kF2xm1, 470},      {F::kFyl2x, 1000},
    {F::kFwait, 0},         // the CPU's WAIT, counted in .escape
});

constexpr PeriodMachine kMachines[] = {
    {
        .model = MachineModel::kXt,
        .cpu_hz = 4'772'727,       // 8088: the PC's 14.318 MHz crystal divided by 3
        .coprocessor_hz = 4'772'727,  // 8087: the CPU's clock
        .register_bits = 16,
        .bus_bytes = 2,  // the 8087's cycles are given for the 8086's word transfers
        // 8088 cycles with its 8-bit bus: an instruction takes at least 4 cycles a
        // byte to fetch, a word of data 8 cycles (the 8086's figure plus 4).
        .cpu = CycleTable({
            {O::kMovRegReg, 8},        // 2, bound by fetching 2 bytes
            {O::kMovRegMem, 19},       // 12 + EA (7, base + displacement)
            {O::kMovMemReg, 20},       // 13 + EA
            {O::kAluRegReg, 8},        // 3, bound by fetching 2 bytes
            {O::kAluRegMem, 20},       // 13 + EA
            {O::kAluMemReg, 31},       // 24 + EA
            {O::kMulWord, 126},        // MUL reg16: 118-133
            {O::kDivWord, 153},        // DIV reg16: 144-162
            {O::kShiftOne, 8},         // 2, bound by fetching 2 bytes
            {O::kShiftByCount, 24},    // 8 + 4n, n = 4
            {O::kJumpTaken, 16},       // Jcc taken
            {O::kJumpNotTaken, 8},     // 4, bound by fetching 2 bytes
            {O::kCallNear, 23},        // 19 + 4 for the word pushed
            {O::kReturnNear, 20},      // 16 + 4
            {O::kCallFar, 36},         // CALL far
            {O::kReturnFar, 32},       // RET far
            {O::kInterrupt, 71},       // INT n
            {O::kInterruptReturn, 44},  // IRET
            {O::kPush, 15},            // PUSH reg: 11 + 4
            {O::kPop, 12},             // POP reg: 8 + 4
            {O::kOut, 8},              // OUT DX, AL
            {O::kIn, 8},               // IN AL, DX
            {O::kStringMoveWord, 25},  // REP MOVSW: 17 a word on the 8086, + 8 for two words
            {O::kStringStoreWord, 14},  // REP STOSW: 10 a word on the 8086, + 4
            {O::kEgaMemoryWait, 4},    // estimate: the EGA's wait states, about a bus cycle
            {O::kEgaPortWait, 0},      // estimate: the EGA's ports answer at bus speed
        }),
        .coprocessor = k8087Cycles,
        // Estimates: WAIT (1 byte) fetched in 4 cycles; ESC with a register
        // 2 bytes, with memory 4 bytes and the address (7); the 8088 adds 4
        // cycles to each word the 8087 moves.
        .escape = {.wait = 4, .register_form = 8, .memory_form = 23, .per_transfer = 4},
    },
    {
        .model = MachineModel::kAt,
        .cpu_hz = 8'000'000,          // 80286 of the 8 MHz AT
        .coprocessor_hz = 5'333'333,  // 80287: 2/3 of the CPU clock on the AT
        .register_bits = 16,
        .bus_bytes = 2,
        // 80286 cycles, plus the AT's one wait state on each memory access.
        .cpu = CycleTable({
            {O::kMovRegReg, 2},        // MOV reg, reg
            {O::kMovRegMem, 6},        // 5 + 1 wait state
            {O::kMovMemReg, 4},        // 3 + 1
            {O::kAluRegReg, 2},        // ADD reg, reg
            {O::kAluRegMem, 8},        // 7 + 1
            {O::kAluMemReg, 9},        // 7 + 2
            {O::kMulWord, 21},         // MUL reg16
            {O::kDivWord, 22},         // DIV reg16
            {O::kShiftOne, 2},         // SHL reg, 1
            {O::kShiftByCount, 9},     // 5 + n, n = 4
            {O::kJumpTaken, 7},        // Jcc taken
            {O::kJumpNotTaken, 3},     // Jcc not taken
            {O::kCallNear, 8},         // 7 + 1
            {O::kReturnNear, 12},      // 11 + 1
            {O::kCallFar, 15},         // 13 + 2
            {O::kReturnFar, 17},       // 15 + 2
            {O::kInterrupt, 26},       // 23 + 3
            {O::kInterruptReturn, 20},  // 17 + 3
            {O::kPush, 4},             // 3 + 1
            {O::kPop, 6},              // 5 + 1
            {O::kOut, 3},              // OUT DX, AL
            {O::kIn, 5},               // IN AL, DX
            {O::kStringMoveWord, 6},   // REP MOVSW: 4 a word + 2
            {O::kStringStoreWord, 4},  // REP STOSW: 3 a word + 1
            {O::kEgaMemoryWait, 6},    // estimate: 8-bit bus cycle with 4 wait states, and the EGA's 2
            {O::kEgaPortWait, 4},      // estimate: 8-bit I/O cycle with 4 wait states
        }),
        .coprocessor = k8087Cycles,  // the 80287 takes the 8087's cycles
        // Estimates: WAIT 3; the 80286 decodes ESC itself and moves every operand
        // word to the 80287 through its I/O ports, a memory and an I/O cycle each.
        .escape = {.wait = 3, .register_form = 4, .memory_form = 9, .per_transfer = 7},
    },
    {
        .model = MachineModel::k386,
        .cpu_hz = 16'000'000,          // 80386DX
        .coprocessor_hz = 16'000'000,  // 80387 at the CPU's clock
        .register_bits = 16,
        .bus_bytes = 4,
        // 80386 cycles, plus one wait state on each memory access.
        .cpu = CycleTable({
            {O::kMovRegReg, 2},        // MOV reg, reg
            {O::kMovRegMem, 5},        // 4 + 1 wait state
            {O::kMovMemReg, 3},        // 2 + 1
            {O::kAluRegReg, 2},        // ADD reg, reg
            {O::kAluRegMem, 7},        // 6 + 1
            {O::kAluMemReg, 9},        // 7 + 2
            {O::kMulWord, 22},         // MUL reg16: 9-22, the top for full-width words
            {O::kDivWord, 22},         // DIV reg16
            {O::kShiftOne, 3},         // SHL reg, 1
            {O::kShiftByCount, 3},     // SHL reg, CL
            {O::kJumpTaken, 8},        // Jcc taken: 7 + m
            {O::kJumpNotTaken, 3},     // Jcc not taken
            {O::kCallNear, 8},         // 7 + 1
            {O::kReturnNear, 11},      // 10 + 1
            {O::kCallFar, 19},         // 17 + 2
            {O::kReturnFar, 20},       // 18 + 2
            {O::kInterrupt, 40},       // 37 + 3
            {O::kInterruptReturn, 25},  // 22 + 3
            {O::kPush, 3},             // 2 + 1
            {O::kPop, 5},              // 4 + 1
            {O::kOut, 11},             // OUT DX, AL
            {O::kIn, 13},              // IN AL, DX
            {O::kStringMoveWord, 6},   // REP MOVSW: 4 a word + 2
            {O::kStringStoreWord, 6},  // REP STOSW: 5 a word + 1
            {O::kEgaMemoryWait, 14},   // estimate: an 8-bit ISA cycle at 8 MHz, about 1 us
            {O::kEgaPortWait, 8},      // estimate: an ISA I/O cycle
        }),
        .coprocessor = X87CycleTable({
            {F::kFldRegister, 14},  {F::kFldFloat32, 20},  {F::kFldFloat64, 25},  {F::kFldExtended, 44},
            {F::kFstRegister, 11},  {F::kFstFloat32, 44},  {F::kFstFloat64, 45},  {F::kFstExtended, 53},
            {F::kFildInt16, 63},    {F::kFildInt32, 48},   {F::kFildInt64, 40},   // FILD m64: 26-54
            {F::kFistInt16, 88},    {F::kFistInt32, 86},   {F::kFistInt64, 88},   // FISTP m64: 80-97
            {F::kFaddRegister, 28}, {F::kFaddFloat64, 33}, {F::kFsubRegister, 28}, {F::kFsubFloat64, 33},
            {F::kFmulRegister, 43}, {F::kFmulFloat64, 44}, {F::kFdivRegister, 89}, {F::kFdivFloat64, 94},
            {F::kFsqrt, 125},       {F::kFcomRegister, 24}, {F::kFcomFloat64, 31},  {F::kFtst, 28},
            {F::kFxam, 34},         // FXAM: 30-38
            {F::kFstsw, 15},        {F::kFstcw, 15},       {F::kFldcw, 19},
            {F::kFxch, 18},         {F::kFchs, 24},        {F::kFabs, 22},
            {F::kFldz, 22},         {F::kFld1, 22},        {F::kFldConstant, 40},
            {F::kFprem, 114},       {F::kFrndint, 73},     {F::kFscale, 76},
            {F::kFptan, 344},       {F::kFpatan, 400},     {F::kF2xm1, 343},      {F::kFyl2x, 329},
            {F::kFwait, 0},         // the CPU's WAIT, counted in .escape
        }),
        // Estimates: WAIT 6; the 80386 passes every ESC instruction and each
        // doubleword of its operand to the 80387 through I/O cycles.
        .escape = {.wait = 6, .register_form = 8, .memory_form = 8, .per_transfer = 2},
    },
};

// ---------------------------------------------------------------- emulator
// Estimated instruction counts of a 1988 emulator's routines.

// Every emulated instruction: INT 34h-3Dh, saving the registers, reading the
// opcode and ModRM bytes at the return address and moving it past them,
// decoding through a table, the exception and stack checks, restoring, IRET.
constexpr Term kDispatch[] = {
    {O::kInterrupt, 1},   {O::kInterruptReturn, 1}, {O::kPush, 10},        {O::kPop, 10},
    {O::kMovRegMem, 12},  {O::kMovMemReg, 6},       {O::kAluRegReg, 16},   {O::kAluRegMem, 6},
    {O::kAluMemReg, 1},   {O::kShiftByCount, 2},    {O::kJumpTaken, 5},    {O::kJumpNotTaken, 10},
    {O::kCallNear, 2},    {O::kReturnNear, 2},
};
// ModRM's base, index, displacement and segment override.
constexpr Term kOperandAddress[] = {
    {O::kMovRegMem, 4}, {O::kMovRegReg, 3},   {O::kAluRegReg, 6},
    {O::kShiftByCount, 1}, {O::kJumpTaken, 2}, {O::kJumpNotTaken, 2},
};
// Sign, exponent and fraction apart, the fraction shifted to the top of the
// significand's words; zero, denormal, infinity, NaN and stack checks; the push.
constexpr Term kUnpackReal[] = {
    {O::kMovRegMem, 2, 1},   {O::kMovMemReg, 3, 1},  {O::kAluRegReg, 10, 1},
    {O::kShiftByCount, 0, 2}, {O::kJumpNotTaken, 6}, {O::kAluMemReg, 1},
};
// Sign taken off, the integer normalized by shifting, the push.
constexpr Term kUnpackInteger[] = {
    {O::kMovRegMem, 2, 1},   {O::kMovMemReg, 3, 1}, {O::kAluRegReg, 8, 1}, {O::kShiftByCount, 0, 2},
    {O::kJumpTaken, 3},      {O::kJumpNotTaken, 4}, {O::kAluMemReg, 1},
};
// The pop, rounding to the storage's precision with the carry through the
// words, the exponent's range checks, the fraction shifted into place, the store.
constexpr Term kPackReal[] = {
    {O::kMovRegMem, 3, 1},    {O::kAluRegReg, 12, 1}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
    {O::kShiftByCount, 0, 2}, {O::kMovMemReg, 1, 1},  {O::kAluMemReg, 2},
};
// The same toward an integer: the significand shifted right to units.
constexpr Term kPackInteger[] = {
    {O::kMovRegMem, 3, 1},    {O::kAluRegReg, 12, 1}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
    {O::kShiftByCount, 0, 2}, {O::kMovMemReg, 0, 1},  {O::kAluMemReg, 2},
};
// A stack register copied, or a constant pushed.
constexpr Term kMoveRegister[] = {
    {O::kMovRegMem, 2, 1}, {O::kMovMemReg, 2, 1}, {O::kAluRegReg, 6}, {O::kJumpNotTaken, 3}, {O::kAluMemReg, 1},
};
constexpr Term kSignOnly[] = {
    {O::kMovRegMem, 2}, {O::kAluRegReg, 3}, {O::kMovMemReg, 1}, {O::kJumpNotTaken, 2},
};
// Both operands' tags and exponents, the smaller shifted right with a sticky
// bit, the words added with carry, a carry shifted back in, rounding to 64
// bits, the result stored.
constexpr Term kAddCore[] = {
    {O::kMovRegMem, 4, 2}, {O::kAluRegReg, 22, 3}, {O::kShiftByCount, 2, 2}, {O::kShiftOne, 0, 1},
    {O::kJumpTaken, 3},    {O::kJumpNotTaken, 14}, {O::kMovMemReg, 2, 1},    {O::kAluMemReg, 1},
};
// A subtraction's magnitudes compared and swapped, the shift after cancellation.
constexpr Term kSubtractExtra[] = {
    {O::kAluRegReg, 4, 1}, {O::kShiftByCount, 0, 1}, {O::kJumpTaken, 2}, {O::kJumpNotTaken, 3},
};
// Sign and exponent, then a schoolbook product of the words: one MUL per pair
// of words, its two halves added in with carry; normalizing, rounding, storing.
constexpr Term kMultiplyCore[] = {
    {O::kMovRegMem, 4, 1, 1}, {O::kMulWord, 0, 0, 1},  {O::kAluRegReg, 16, 2, 3}, {O::kMovRegReg, 0, 0, 2},
    {O::kShiftOne, 0, 1},     {O::kJumpNotTaken, 12},  {O::kJumpTaken, 2},        {O::kMovMemReg, 2, 1},
    {O::kAluMemReg, 1},
};
// Sign and exponent, the divisor normalized, then one quotient word for each
// word and a guard word: a DIV for the estimate, the divisor times it
// subtracted word by word (a MUL per pair), the correction test; rounding, storing.
constexpr Term kDivideCore[] = {
    {O::kDivWord, 1, 1},      {O::kMulWord, 0, 1, 1},   {O::kAluRegReg, 26, 9, 3}, {O::kMovRegReg, 0, 1, 2},
    {O::kMovRegMem, 6, 1, 1}, {O::kShiftByCount, 0, 2}, {O::kJumpNotTaken, 17, 3}, {O::kJumpTaken, 1, 1},
    {O::kMovMemReg, 4, 1},    {O::kAluMemReg, 1},
};
constexpr Term kCompareCore[] = {
    {O::kMovRegMem, 4, 2}, {O::kAluRegReg, 8, 1}, {O::kJumpNotTaken, 6}, {O::kJumpTaken, 2}, {O::kAluMemReg, 1},
};
constexpr Term kControlWord[] = {
    {O::kMovRegMem, 2}, {O::kMovMemReg, 2}, {O::kAluRegReg, 3}, {O::kJumpNotTaken, 1},
};
constexpr Term kExamine[] = {
    {O::kMovRegMem, 3, 1}, {O::kAluRegReg, 8, 1}, {O::kJumpNotTaken, 5}, {O::kJumpTaken, 1}, {O::kAluMemReg, 1},
};
// INT 3Dh: the emulator has nothing to wait for.
constexpr Term kWaitOnly[] = {
    {O::kInterrupt, 1}, {O::kInterruptReturn, 1},
};

constexpr Mix kRoutines[kRoutineCount] = {
    kDispatch, kOperandAddress, kUnpackReal,   kUnpackInteger, kPackReal,    kPackInteger,
    kMoveRegister, kSignOnly,   kAddCore,      kSubtractExtra, kMultiplyCore, kDivideCore,
    kCompareCore, kControlWord, kExamine,      kWaitOnly,
};

using R = Routine;
constexpr RoutineUse kEmuMoveRegister[] = {{R::kDispatch}, {R::kMoveRegister}};
constexpr RoutineUse kEmuLoadReal[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}};
constexpr RoutineUse kEmuStoreReal[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kPackReal}};
constexpr RoutineUse kEmuLoadInteger[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kUnpackInteger}};
constexpr RoutineUse kEmuStoreInteger[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kPackInteger}};
constexpr RoutineUse kEmuAdd[] = {{R::kDispatch}, {R::kAddCore}};
constexpr RoutineUse kEmuAddMemory[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}, {R::kAddCore}};
constexpr RoutineUse kEmuSub[] = {{R::kDispatch}, {R::kAddCore}, {R::kSubtractExtra}};
constexpr RoutineUse kEmuSubMemory[] = {
    {R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}, {R::kAddCore}, {R::kSubtractExtra}};
constexpr RoutineUse kEmuMul[] = {{R::kDispatch}, {R::kMultiplyCore}};
constexpr RoutineUse kEmuMulMemory[] = {
    {R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}, {R::kMultiplyCore}};
constexpr RoutineUse kEmuDiv[] = {{R::kDispatch}, {R::kDivideCore}};
constexpr RoutineUse kEmuDivMemory[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}, {R::kDivideCore}};
// Newton's iteration from a first estimate: four divisions, additions and halvings.
constexpr RoutineUse kEmuSqrt[] = {{R::kDispatch}, {R::kDivideCore, 4}, {R::kAddCore, 4}, {R::kExamine, 4}};
constexpr RoutineUse kEmuCompare[] = {{R::kDispatch}, {R::kCompareCore}};
constexpr RoutineUse kEmuCompareMemory[] = {
    {R::kDispatch}, {R::kOperandAddress}, {R::kUnpackReal}, {R::kCompareCore}};
constexpr RoutineUse kEmuExamine[] = {{R::kDispatch}, {R::kExamine}};
constexpr RoutineUse kEmuControlWord[] = {{R::kDispatch}, {R::kOperandAddress}, {R::kControlWord}};
constexpr RoutineUse kEmuExchange[] = {{R::kDispatch}, {R::kMoveRegister, 2}};
constexpr RoutineUse kEmuSign[] = {{R::kDispatch}, {R::kSignOnly}};
// The few shift-and-subtract steps of the library's reductions by pi/4.
constexpr RoutineUse kEmuRemainder[] = {{R::kDispatch}, {R::kAddCore, 3}, {R::kExamine}};
constexpr RoutineUse kEmuRound[] = {{R::kDispatch}, {R::kAddCore}};
constexpr RoutineUse kEmuScale[] = {{R::kDispatch}, {R::kExamine, 2}};
// Rational approximations on the reduced argument.
constexpr RoutineUse kEmuTangent[] = {{R::kDispatch}, {R::kMultiplyCore, 7}, {R::kAddCore, 7}, {R::kDivideCore}};
constexpr RoutineUse kEmuArctangent[] = {
    {R::kDispatch}, {R::kMultiplyCore, 8}, {R::kAddCore, 8}, {R::kDivideCore, 2}};
constexpr RoutineUse kEmuPowerOfTwo[] = {
    {R::kDispatch}, {R::kMultiplyCore, 6}, {R::kAddCore, 7}, {R::kDivideCore}};
constexpr RoutineUse kEmuLogarithm[] = {
    {R::kDispatch}, {R::kMultiplyCore, 9}, {R::kAddCore, 8}, {R::kDivideCore}};
constexpr RoutineUse kEmuWait[] = {{R::kWaitOnly}};

constexpr X87Form kX87Forms[kX87Count] = {
    {F::kFldRegister, 0, kEmuMoveRegister},  {F::kFldFloat32, 4, kEmuLoadReal},
    {F::kFldFloat64, 8, kEmuLoadReal},       {F::kFldExtended, 10, kEmuLoadReal},
    {F::kFstRegister, 0, kEmuMoveRegister},  {F::kFstFloat32, 4, kEmuStoreReal},
    {F::kFstFloat64, 8, kEmuStoreReal},      {F::kFstExtended, 10, kEmuStoreReal},
    {F::kFildInt16, 2, kEmuLoadInteger},     {F::kFildInt32, 4, kEmuLoadInteger},
    {F::kFildInt64, 8, kEmuLoadInteger},     {F::kFistInt16, 2, kEmuStoreInteger},
    {F::kFistInt32, 4, kEmuStoreInteger},    {F::kFistInt64, 8, kEmuStoreInteger},
    {F::kFaddRegister, 0, kEmuAdd},          {F::kFaddFloat64, 8, kEmuAddMemory},
    {F::kFsubRegister, 0, kEmuSub},          {F::kFsubFloat64, 8, kEmuSubMemory},
    {F::kFmulRegister, 0, kEmuMul},          {F::kFmulFloat64, 8, kEmuMulMemory},
    {F::kFdivRegister, 0, kEmuDiv},          {F::kFdivFloat64, 8, kEmuDivMemory},
    {F::kFsqrt, 0, kEmuSqrt},                {F::kFcomRegister, 0, kEmuCompare},
    {F::kFcomFloat64, 8, kEmuCompareMemory}, {F::kFtst, 0, kEmuExamine},
    {F::kFxam, 0, kEmuExamine},              {F::kFstsw, 2, kEmuControlWord},
    {F::kFstcw, 2, kEmuControlWord},         {F::kFldcw, 2, kEmuControlWord},
    {F::kFxch, 0, kEmuExchange},             {F::kFchs, 0, kEmuSign},
    {F::kFabs, 0, kEmuSign},                 {F::kFldz, 0, kEmuMoveRegister},
    {F::kFld1, 0, kEmuMoveRegister},         {F::kFldConstant, 0, kEmuMoveRegister},
    {F::kFprem, 0, kEmuRemainder},           {F::kFrndint, 0, kEmuRound},
    {F::kFscale, 0, kEmuScale},              {F::kFptan, 0, kEmuTangent},
    {F::kFpatan, 0, kEmuArctangent},         {F::kF2xm1, 0, kEmuPowerOfTwo},
    {F::kFyl2x, 0, kEmuLogarithm},           {F::kFwait, 0, kEmuWait},
};

// ---------------------------------------------------------------- program code
// Each piece of floating-point work as the 1988 compiler and its run-time do
// it. A store to memory is followed by a WAIT, so that the CPU reads the
// value only once it is there.

using FW = FloatWork;
constexpr Term kNoIntegerWork[] = {{O::kMovRegReg, 0}};

constexpr X87Use kLoadFloat32[] = {{F::kFldFloat32}};
constexpr X87Use kLoadFloat64[] = {{F::kFldFloat64}};
constexpr X87Use kLoadInt16[] = {{F::kFildInt16}};
constexpr X87Use kLoadInt32[] = {{F::kFildInt32}};
constexpr X87Use kLoadInt64[] = {{F::kFildInt64}};
constexpr X87Use kStoreFloat32[] = {{F::kFstFloat32}, {F::kFwait}};
constexpr X87Use kStoreFloat64[] = {{F::kFstFloat64}, {F::kFwait}};
constexpr X87Use kRoundToInt16[] = {{F::kFistInt16}, {F::kFwait}};
constexpr X87Use kRoundToInt32[] = {{F::kFistInt32}, {F::kFwait}};
constexpr X87Use kRoundToInt64[] = {{F::kFistInt64}, {F::kFwait}};
// The run-time's conversion routine: the control word saved and set to chop,
// the store, the control word restored.
constexpr Term kTruncation[] = {
    {O::kCallFar, 1}, {O::kReturnFar, 1}, {O::kMovRegMem, 2}, {O::kMovMemReg, 2}, {O::kAluRegReg, 2}};
constexpr X87Use kTruncToInt16[] = {{F::kFstcw}, {F::kFwait, 2}, {F::kFldcw, 2}, {F::kFistInt16}};
constexpr X87Use kTruncToInt32[] = {{F::kFstcw}, {F::kFwait, 2}, {F::kFldcw, 2}, {F::kFistInt32}};
constexpr X87Use kTruncToInt64[] = {{F::kFstcw}, {F::kFwait, 2}, {F::kFldcw, 2}, {F::kFistInt64}};
constexpr X87Use kAdd[] = {{F::kFaddRegister}};
constexpr X87Use kSub[] = {{F::kFsubRegister}};
constexpr X87Use kMul[] = {{F::kFmulRegister}};
constexpr X87Use kDiv[] = {{F::kFdivRegister}};
constexpr X87Use kNegate[] = {{F::kFchs}};
constexpr X87Use kAbs[] = {{F::kFabs}};
// FCOMP, FSTSW to memory, WAIT, then MOV AH and SAHF and the jump.
constexpr Term kCompareBranch[] = {
    {O::kMovRegMem, 1}, {O::kAluRegReg, 1}, {O::kJumpTaken, 0.5}, {O::kJumpNotTaken, 0.5}};
constexpr X87Use kCompare[] = {{F::kFcomRegister}, {F::kFstsw}, {F::kFwait}};

// Library functions take their argument on the stack and give their result
// in memory: the argument stored and loaded again, the result likewise.
// sqrt: the sign tested, FSQRT.
constexpr Term kSqrtChecks[] = {{O::kMovRegMem, 1}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 2}};
constexpr X87Use kSqrt[] = {{F::kFstFloat64, 2}, {F::kFwait, 3}, {F::kFldFloat64, 2},
                            {F::kFtst},          {F::kFstsw},    {F::kFsqrt}};
// sin and cos: the class examined, the angle reduced by pi/4 with FPREM and
// its octant read from the status word, FPTAN of half the angle, and the
// sine or cosine from that tangent: 2xy / (x^2 + y^2) or (x^2 - y^2) / (x^2 + y^2).
constexpr Term kOctant[] = {{O::kMovRegMem, 3}, {O::kAluRegReg, 8}, {O::kJumpNotTaken, 4}, {O::kJumpTaken, 2}};
constexpr X87Use kSineOrCosine[] = {
    {F::kFstFloat64, 2},   {F::kFwait, 4},         {F::kFldFloat64, 2}, {F::kFxam},           {F::kFstsw, 2},
    {F::kFldConstant, 1.5}, {F::kFxch, 2},         {F::kFprem},         {F::kFstRegister},    {F::kFsubRegister, 0.5},
    {F::kFmulFloat64},     {F::kFptan},            {F::kFldRegister, 2}, {F::kFmulRegister, 3}, {F::kFaddRegister, 2},
    {F::kFdivRegister},    {F::kFchs, 0.5},
};
// atan: FPATAN of x over 1 (the 8087 wants the smaller on top, so half the
// arguments come as pi/2 minus the arctangent of the reciprocal).
constexpr Term kAtanChecks[] = {{O::kMovRegMem, 2}, {O::kAluRegReg, 5}, {O::kJumpNotTaken, 3}, {O::kJumpTaken, 1}};
constexpr X87Use kAtan[] = {
    {F::kFstFloat64, 2}, {F::kFwait, 3},  {F::kFldFloat64, 2}, {F::kFxam},        {F::kFstsw},
    {F::kFld1},          {F::kFabs},      {F::kFcomRegister},  {F::kFstsw},       {F::kFxch, 0.5},
    {F::kFpatan},        {F::kFldConstant, 0.5}, {F::kFsubRegister, 0.5}, {F::kFchs, 0.5},
};
// exp: x log2(e) split into integer and fraction, F2XM1 of the fraction, FSCALE.
constexpr Term kExpChecks[] = {{O::kMovRegMem, 2}, {O::kAluRegReg, 6}, {O::kJumpNotTaken, 4}, {O::kJumpTaken, 1}};
constexpr X87Use kExp[] = {
    {F::kFstFloat64, 2}, {F::kFwait, 3},      {F::kFldFloat64, 2}, {F::kFxam},         {F::kFstsw},
    {F::kFldConstant},   {F::kFmulRegister},  {F::kFldRegister},   {F::kFrndint},      {F::kFsubRegister},
    {F::kFxch},          {F::kF2xm1},         {F::kFld1},          {F::kFaddRegister}, {F::kFscale},
    {F::kFstRegister},
};
// log: ln(2) log2(x) by FYL2X.
constexpr Term kLogChecks[] = {{O::kMovRegMem, 2}, {O::kAluRegReg, 4}, {O::kJumpNotTaken, 3}};
constexpr X87Use kLog[] = {
    {F::kFstFloat64, 2}, {F::kFwait, 3}, {F::kFldFloat64, 2}, {F::kFxam}, {F::kFstsw},
    {F::kFldConstant},   {F::kFxch},     {F::kFyl2x},
};
// pow: both arguments examined, y tested for an integer, y log2(x) by FYL2X,
// then 2 to that as in exp.
constexpr Term kPowChecks[] = {{O::kMovRegMem, 4}, {O::kAluRegReg, 12}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2}};
constexpr X87Use kPow[] = {
    {F::kFstFloat64, 3}, {F::kFwait, 5},       {F::kFldFloat64, 3}, {F::kFxam, 2},      {F::kFstsw, 3},
    {F::kFldRegister, 2}, {F::kFrndint, 2},    {F::kFcomRegister},  {F::kFxch, 2},      {F::kFyl2x},
    {F::kFsubRegister},  {F::kF2xm1},          {F::kFld1},          {F::kFaddRegister}, {F::kFscale},
    {F::kFstRegister},
};
// printf's %f: the format read, the value examined, scaled by a power of ten
// to an integer of the digits wanted and stored as a 64-bit integer, whose
// digits are then taken by dividing by ten on 16-bit words (about six digits,
// four DIVs each), laid out with point and padding and copied out.
constexpr Term kFormatWork[] = {
    {O::kCallFar, 2},  {O::kReturnFar, 2},  {O::kCallNear, 4},    {O::kReturnNear, 4},
    {O::kPush, 10},    {O::kPop, 10},       {O::kMovRegReg, 20},  {O::kMovRegMem, 30},
    {O::kMovMemReg, 20}, {O::kAluRegReg, 70}, {O::kDivWord, 24},  {O::kJumpTaken, 15},
    {O::kJumpNotTaken, 30},
};
constexpr X87Use kFormat[] = {
    {F::kFldFloat64}, {F::kFxam},      {F::kFstsw},     {F::kFwait, 3}, {F::kFabs},
    {F::kFldExtended}, {F::kFmulRegister}, {F::kFrndint}, {F::kFistInt64},
};

constexpr FloatRecipe kFloatRecipes[kFloatWorkCount] = {
    {FW::kLoadFloat32, false, kNoIntegerWork, kLoadFloat32},
    {FW::kLoadFloat64, false, kNoIntegerWork, kLoadFloat64},
    {FW::kLoadInt16, false, kNoIntegerWork, kLoadInt16},
    {FW::kLoadInt32, false, kNoIntegerWork, kLoadInt32},
    {FW::kLoadInt64, false, kNoIntegerWork, kLoadInt64},
    {FW::kStoreFloat32, false, kNoIntegerWork, kStoreFloat32},
    {FW::kStoreFloat64, false, kNoIntegerWork, kStoreFloat64},
    {FW::kRoundToInt16, false, kNoIntegerWork, kRoundToInt16},
    {FW::kRoundToInt32, false, kNoIntegerWork, kRoundToInt32},
    {FW::kRoundToInt64, false, kNoIntegerWork, kRoundToInt64},
    {FW::kTruncToInt16, false, kTruncation, kTruncToInt16},
    {FW::kTruncToInt32, false, kTruncation, kTruncToInt32},
    {FW::kTruncToInt64, false, kTruncation, kTruncToInt64},
    {FW::kAdd, false, kNoIntegerWork, kAdd},
    {FW::kSub, false, kNoIntegerWork, kSub},
    {FW::kMul, false, kNoIntegerWork, kMul},
    {FW::kDiv, false, kNoIntegerWork, kDiv},
    {FW::kNegate, false, kNoIntegerWork, kNegate},
    {FW::kAbs, false, kNoIntegerWork, kAbs},
    {FW::kCompare, false, kCompareBranch, kCompare},
    {FW::kSqrt, true, kSqrtChecks, kSqrt},
    {FW::kSin, true, kOctant, kSineOrCosine},
    {FW::kCos, true, kOctant, kSineOrCosine},
    {FW::kAtan, true, kAtanChecks, kAtan},
    {FW::kPow, true, kPowChecks, kPow},
    {FW::kExp, true, kExpChecks, kExp},
    {FW::kLog, true, kLogChecks, kLog},
    {FW::kFormat, false, kFormatWork, kFormat},
};

// A far call of the run-time with its frame, the argument's four words
// pushed, the errno paths not taken.
constexpr Term kLibraryCall[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kPush, 6},        {O::kPop, 2},          {O::kMovRegReg, 3},
    {O::kMovRegMem, 4}, {O::kMovMemReg, 2}, {O::kAluRegReg, 6},   {O::kJumpNotTaken, 5}, {O::kJumpTaken, 1},
};

// ---------------------------------------------------------------- integer work
// Estimated instruction counts of the platform's primitives.

using W = Work;
constexpr Term kEgaMemoryRead[] = {{O::kMovRegMem, 1}, {O::kEgaMemoryWait, 1}};
constexpr Term kEgaMemoryWrite[] = {{O::kMovMemReg, 1}, {O::kEgaMemoryWait, 1}};
constexpr Term kEgaPortWrite[] = {{O::kMovRegReg, 1}, {O::kOut, 1}, {O::kEgaPortWait, 1}};
// INT 16h through the run-time's kbhit: the BIOS compares the queue's head
// and tail with interrupts off.
constexpr Term kKeyboardPoll[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 3},
    {O::kPop, 3},       {O::kMovRegMem, 3}, {O::kAluRegReg, 3}, {O::kJumpNotTaken, 2},    {O::kJumpTaken, 1},
};
constexpr Term kKeyboardRead[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 3},
    {O::kPop, 3},       {O::kMovRegMem, 5}, {O::kMovMemReg, 1}, {O::kAluRegReg, 5},       {O::kJumpNotTaken, 3},
    {O::kJumpTaken, 1},
};
// INT 10h: the function table, the BIOS data area, a register or two.
constexpr Term kVideoBiosCall[] = {
    {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 6},      {O::kPop, 6},        {O::kMovRegMem, 6},
    {O::kMovMemReg, 2}, {O::kAluRegReg, 8},       {O::kJumpTaken, 2}, {O::kJumpNotTaken, 4}, {O::kOut, 2},
    {O::kEgaPortWait, 2},
};
// INT 10h 05h: the page's start address into the CRT controller.
constexpr Term kPageFlip[] = {
    {O::kInterrupt, 1}, {O::kInterruptReturn, 1}, {O::kPush, 6},      {O::kPop, 6},        {O::kMovRegMem, 6},
    {O::kMovMemReg, 3}, {O::kAluRegReg, 10},      {O::kJumpTaken, 2}, {O::kJumpNotTaken, 4}, {O::kOut, 4},
    {O::kEgaPortWait, 4},
};
// INT 10h 00h: the sequencer, CRT controller, graphics and attribute
// registers loaded from the BIOS's tables.
constexpr Term kVideoModeSet[] = {
    {O::kInterrupt, 1},  {O::kInterruptReturn, 1}, {O::kPush, 8},       {O::kPop, 8},         {O::kMovRegMem, 70},
    {O::kMovMemReg, 12}, {O::kAluRegReg, 60},      {O::kJumpTaken, 10}, {O::kJumpNotTaken, 12}, {O::kOut, 60},
    {O::kEgaPortWait, 60},
};
constexpr Term kVideoWordFill[] = {{O::kStringStoreWord, 1}, {O::kEgaMemoryWait, 2}};
// Both words on the EGA's bus: read, then written.
constexpr Term kVideoWordCopy[] = {{O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 4}};
// Beyond the call: the cell's address, then for each of the 14 rows the font
// byte as the bit mask for the ink and its complement for the background,
// each written through the latches with set/reset.
constexpr Term kBiosGlyph[] = {
    {O::kMulWord, 1},     {O::kMovRegMem, 46},   {O::kMovMemReg, 28},   {O::kAluRegReg, 54},
    {O::kJumpTaken, 14},  {O::kJumpNotTaken, 2}, {O::kOut, 34},         {O::kEgaPortWait, 34},
    {O::kEgaMemoryWait, 56},
};
// A far call into the kit: the window looked up, the position clipped.
constexpr Term kKitCall[] = {
    {O::kCallFar, 1},    {O::kReturnFar, 1}, {O::kPush, 5},          {O::kPop, 5},       {O::kMovRegMem, 10},
    {O::kMovMemReg, 2},  {O::kAluRegReg, 10}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
};
// The character loaded, stored with its attribute, the column and count tested.
constexpr Term kKitCellWrite[] = {
    {O::kMovRegMem, 1}, {O::kMovMemReg, 1}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 1}, {O::kJumpTaken, 1},
};
// A word of REP MOVSW or REP STOSW in main memory.
constexpr Term kKitCellCopy[] = {{O::kStringMoveWord, 1}};
// The cell's owner looked up and tested, the word moved across the EGA's bus.
constexpr Term kKitScreenCell[] = {
    {O::kMovRegMem, 1}, {O::kAluRegReg, 1}, {O::kJumpNotTaken, 1}, {O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 2},
};
// Direct video output of the run-time's console: the character and attribute
// at the cursor, the cursor advanced.
constexpr Term kConsoleCharacter[] = {
    {O::kCallNear, 1},   {O::kReturnNear, 1}, {O::kMovRegMem, 3},    {O::kMovMemReg, 2}, {O::kAluRegReg, 6},
    {O::kJumpNotTaken, 4}, {O::kJumpTaken, 1}, {O::kEgaMemoryWait, 2},
};
// A far call into the graphics library and on through the driver's table.
constexpr Term kGraphCall[] = {
    {O::kCallFar, 2},   {O::kReturnFar, 2}, {O::kPush, 8},        {O::kPop, 8},          {O::kMovRegMem, 12},
    {O::kMovMemReg, 4}, {O::kAluRegReg, 12}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
};
// Clipping, the octant and the error terms, the first address, the write
// mode, set/reset and bit mask registers.
constexpr Term kLineSetup[] = {
    {O::kMovRegReg, 10}, {O::kMovRegMem, 10}, {O::kMovMemReg, 6}, {O::kAluRegReg, 40}, {O::kShiftByCount, 2},
    {O::kJumpNotTaken, 16}, {O::kJumpTaken, 4}, {O::kOut, 6},     {O::kEgaPortWait, 6},
};
// One pixel of a line: the bit mask, the byte read into the latches and
// written, the error term and the line style's pattern, the mask rotated.
constexpr Term kLineStep[] = {
    {O::kOut, 1},       {O::kEgaPortWait, 1}, {O::kAluMemReg, 1},    {O::kEgaMemoryWait, 2},
    {O::kAluRegReg, 4}, {O::kShiftOne, 2},    {O::kJumpNotTaken, 2}, {O::kJumpTaken, 1},
};
// A horizontal span: its end bytes and their masks, written through the latches.
constexpr Term kSpanSetup[] = {
    {O::kMovRegMem, 6},  {O::kMovMemReg, 2}, {O::kAluRegReg, 16}, {O::kShiftByCount, 2}, {O::kJumpNotTaken, 6},
    {O::kJumpTaken, 2},  {O::kOut, 4},       {O::kEgaPortWait, 4}, {O::kEgaMemoryWait, 4},
};
constexpr Term kSpanByte[] = {{O::kStringStoreWord, 1}, {O::kEgaMemoryWait, 1}};
// The edge's x advanced by its slope's whole and fractional parts, and put in
// order among the row's crossings.
constexpr Term kPolygonCrossing[] = {
    {O::kMovRegMem, 3}, {O::kMovMemReg, 2}, {O::kAluRegReg, 4}, {O::kAluRegMem, 2}, {O::kJumpNotTaken, 3},
    {O::kJumpTaken, 1},
};
// A span of the flood fill: its seeds pushed and popped, the lines above and
// below looked at.
constexpr Term kFloodSpan[] = {
    {O::kMovRegMem, 12}, {O::kMovMemReg, 8}, {O::kAluRegReg, 30}, {O::kJumpNotTaken, 12}, {O::kJumpTaken, 6},
    {O::kPush, 4},       {O::kPop, 4},       {O::kOut, 4},        {O::kEgaPortWait, 4},   {O::kEgaMemoryWait, 6},
};
// A pixel tested for the border: the mask shifted, the colour compared, a
// byte read in read mode 1 every eight pixels.
constexpr Term kFloodPixel[] = {
    {O::kShiftOne, 1},  {O::kAluRegReg, 2},  {O::kJumpNotTaken, 1}, {O::kMovRegMem, 0.125},
    {O::kEgaMemoryWait, 0.125},
};
// An 8 x 8 character of the default font: eight rows of a font byte shifted
// to the pixel and written into two screen bytes through the bit mask.
constexpr Term kGlyph[] = {
    {O::kMovRegMem, 14}, {O::kAluRegReg, 34}, {O::kShiftByCount, 9}, {O::kJumpNotTaken, 4}, {O::kJumpTaken, 9},
    {O::kOut, 16},       {O::kEgaPortWait, 16}, {O::kAluMemReg, 16}, {O::kEgaMemoryWait, 32},
};
// putpixel or getpixel: the address, the registers, the byte.
constexpr Term kPixel[] = {
    {O::kMovRegReg, 2},  {O::kMovRegMem, 4},  {O::kAluRegReg, 8},    {O::kShiftByCount, 2}, {O::kJumpNotTaken, 3},
    {O::kOut, 4},        {O::kEgaPortWait, 4}, {O::kAluMemReg, 1},   {O::kEgaMemoryWait, 2},
};
// getimage or putimage: a byte of one plane moved, with putimage's operation.
constexpr Term kImageByte[] = {{O::kStringMoveWord, 1}, {O::kEgaMemoryWait, 1}, {O::kAluRegReg, 1}};

constexpr WorkRecipe kWorkRecipes[kWorkCount] = {
    {W::kEgaMemoryRead, kEgaMemoryRead},     {W::kEgaMemoryWrite, kEgaMemoryWrite},
    {W::kEgaPortWrite, kEgaPortWrite},       {W::kKeyboardPoll, kKeyboardPoll},
    {W::kKeyboardRead, kKeyboardRead},       {W::kVideoBiosCall, kVideoBiosCall},
    {W::kPageFlip, kPageFlip},               {W::kVideoModeSet, kVideoModeSet},
    {W::kVideoWordFill, kVideoWordFill},     {W::kVideoWordCopy, kVideoWordCopy},
    {W::kBiosGlyph, kBiosGlyph},             {W::kKitCall, kKitCall},
    {W::kKitCellWrite, kKitCellWrite},       {W::kKitCellCopy, kKitCellCopy},
    {W::kKitScreenCell, kKitScreenCell},     {W::kConsoleCharacter, kConsoleCharacter},
    {W::kGraphCall, kGraphCall},             {W::kLineSetup, kLineSetup},
    {W::kLineStep, kLineStep},               {W::kSpanSetup, kSpanSetup},
    {W::kSpanByte, kSpanByte},               {W::kPolygonCrossing, kPolygonCrossing},
    {W::kFloodSpan, kFloodSpan},             {W::kFloodPixel, kFloodPixel},
    {W::kGlyph, kGlyph},                     {W::kPixel, kPixel},
    {W::kImageByte, kImageByte},
};

// Each table is indexed by its enumeration.
consteval bool InOrder() {
  for (size_t i = 0; i < kX87Count; ++i)
    if (static_cast<size_t>(kX87Forms[i].instruction) != i) return false;
  for (size_t i = 0; i < kFloatWorkCount; ++i)
    if (static_cast<size_t>(kFloatRecipes[i].work) != i) return false;
  for (size_t i = 0; i < kWorkCount; ++i)
    if (static_cast<size_t>(kWorkRecipes[i].work) != i) return false;
  return true;
}
static_assert(InOrder());

}  // namespace

std::span<const PeriodMachine> PeriodMachines() { return kMachines; }
Mix RoutineMix(Routine routine) { return kRoutines[static_cast<size_t>(routine)]; }
Mix LibraryCallMix() { return kLibraryCall; }
std::span<const X87Form> X87Forms() { return kX87Forms; }
std::span<const FloatRecipe> FloatRecipes() { return kFloatRecipes; }
std::span<const WorkRecipe> WorkRecipes() { return kWorkRecipes; }

}  // namespace pc::model
