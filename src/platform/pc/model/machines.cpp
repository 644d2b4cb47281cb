// The period machines: what each one's CPU and coprocessor take per
// instruction. Sources: the Intel data sheets of the 8087, 80287 and 80387
// for the coprocessor (midpoints of the published ranges), the Intel
// programmer's reference manuals of the 8088, 80286 and 80386 for the
// integer instructions; the wait states of the buses and the CPU's part of a
// coprocessor instruction are estimates.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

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

}  // namespace

std::span<const PeriodMachine> PeriodMachines() { return kMachines; }

}  // namespace pc::model
