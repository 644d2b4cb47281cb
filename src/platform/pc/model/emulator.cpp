// The emulator's routines and what it runs for each x87 instruction.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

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
static_assert(InEnumOrder(kX87Forms, &X87Form::instruction));

}  // namespace

Mix RoutineMix(Routine routine) { return kRoutines[static_cast<size_t>(routine)]; }
std::span<const X87Form> X87Forms() { return kX87Forms; }

}  // namespace pc::model
