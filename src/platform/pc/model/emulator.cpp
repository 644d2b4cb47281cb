// The emulator's routines and what it runs for each x87 instruction: the
// estimated instruction counts of a 1988 emulator. It is 16-bit code on every
// machine, the 80386 included: a 64-bit significand is four words, and a
// significand shifted by a count moves its whole words, then shifts the rest
// bit by bit through the words (SHR, RCR, ...) in an unrolled run entered by
// a jump through a table at the count.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

constexpr double kWords = 4;  // of a 64-bit significand

// ---------------------------------------------------------------- every instruction

// INT 34h-3Dh, saving the registers, reading the opcode and ModRM bytes at
// the return address and moving it past them, decoding through a table, the
// exception and stack checks, restoring, IRET.
constexpr Term kDispatch[] = {
    {O::kInterrupt, 1},  {O::kInterruptReturn, 1}, {O::kPush, 10},        {O::kPop, 10},
    {O::kMovRegMem, 12}, {O::kMovMemReg, 6},       {O::kAluRegReg, 16},   {O::kAluRegMem, 6},
    {O::kAluMemReg, 1},  {O::kShiftByCount, 2},    {O::kJumpTaken, 5},    {O::kJumpNotTaken, 10},
    {O::kCallNear, 2},   {O::kReturnNear, 2},
};
// ModRM's base, index, displacement and segment override.
constexpr Term kOperandAddress[] = {
    {O::kMovRegMem, 4},    {O::kMovRegReg, 3},  {O::kAluRegReg, 6},
    {O::kShiftByCount, 1}, {O::kJumpTaken, 2}, {O::kJumpNotTaken, 2},
};

// ---------------------------------------------------------------- loads and stores

// Sign, exponent and fraction apart, the fraction shifted to the top of the
// significand's words; zero, denormal, infinity, NaN and stack checks; the push.
constexpr Term kUnpackReal[] = {
    {O::kMovRegMem, 2 + kWords},        {O::kMovMemReg, 3 + kWords}, {O::kAluRegReg, 10 + kWords},
    {O::kShiftByCount, 2 * kWords}, {O::kJumpNotTaken, 6},       {O::kAluMemReg, 1},
};
// Sign taken off, the integer normalized by shifting, the push.
constexpr Term kUnpackInteger[] = {
    {O::kMovRegMem, 2 + kWords}, {O::kMovMemReg, 3 + kWords}, {O::kAluRegReg, 8 + kWords},
    {O::kShiftByCount, 2 * kWords}, {O::kJumpTaken, 3}, {O::kJumpNotTaken, 4}, {O::kAluMemReg, 1},
};
// The pop, rounding to the storage's precision with the carry through the
// words, the exponent's range checks, the fraction shifted into place, the store.
constexpr Term kPackReal[] = {
    {O::kMovRegMem, 3 + kWords},    {O::kAluRegReg, 12 + kWords}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
    {O::kShiftByCount, 2 * kWords}, {O::kMovMemReg, 1 + kWords},  {O::kAluMemReg, 2},
};
// The same toward an integer: the significand shifted right to units.
constexpr Term kPackInteger[] = {
    {O::kMovRegMem, 3 + kWords},    {O::kAluRegReg, 12 + kWords}, {O::kJumpNotTaken, 8}, {O::kJumpTaken, 2},
    {O::kShiftByCount, 2 * kWords}, {O::kMovMemReg, kWords},      {O::kAluMemReg, 2},
};
// A stack register copied, or a constant pushed.
constexpr Term kMoveRegister[] = {
    {O::kMovRegMem, 2 + kWords}, {O::kMovMemReg, 2 + kWords}, {O::kAluRegReg, 6},
    {O::kJumpNotTaken, 3},       {O::kAluMemReg, 1},
};
constexpr Term kSignOnly[] = {
    {O::kMovRegMem, 2}, {O::kAluRegReg, 3}, {O::kMovMemReg, 1}, {O::kJumpNotTaken, 2},
};

// ---------------------------------------------------------------- arithmetic

// The bits a significand is shifted by: to align the smaller operand of an
// addition of similar magnitudes, and to normalize a result.
constexpr double kAlignBits = 2;
constexpr double kNormalizeBits = 2;

// Both operands' tags and exponents, the smaller shifted right with a sticky
// bit, the words added with carry, a carry shifted back in, rounding to 64
// bits, the result stored.
constexpr Term kAddCore[] = {
    {O::kMovRegMem, 4 + 2 * kWords},
    {O::kAluRegReg, 22 + 3 * kWords},
    {O::kShiftByCount, 2},
    {O::kShiftOne, kAlignBits + 1},
    {O::kRotateCarryOne, (kAlignBits + 1) * (kWords - 1)},
    {O::kJumpTaken, 4},
    {O::kJumpNotTaken, 14},
    {O::kMovMemReg, 2 + kWords},
    {O::kAluMemReg, 1},
};
// A subtraction's magnitudes compared and swapped, the result normalized
// after cancellation.
constexpr Term kSubtractExtra[] = {
    {O::kAluRegReg, 4 + kWords},
    {O::kShiftOne, kNormalizeBits},
    {O::kRotateCarryOne, kNormalizeBits * (kWords - 1)},
    {O::kJumpTaken, 3},
    {O::kJumpNotTaken, 3},
};
// Signs and exponents, the tags' special cases passed by.
constexpr Term kSignAndExponent[] = {
    {O::kMovRegMem, 4}, {O::kAluRegReg, 16}, {O::kJumpNotTaken, 12}, {O::kJumpTaken, 2},
};
// The product of the significands, schoolbook: for each pair of words a word
// loaded, MUL, the product's two words added into the eight-word
// accumulator in memory and the carry into the word above; normalized by a
// bit, rounded with the carry through the words, stored.
constexpr double kWordPairs = kWords * kWords;
constexpr Term kMultiplyCore[] = {
    {O::kMovRegMem, kWordPairs + kWords},
    {O::kMulWord, kWordPairs},
    {O::kAluMemReg, 3 * kWordPairs},
    {O::kShiftOne, 1},
    {O::kRotateCarryOne, kWords - 1},
    {O::kAluRegReg, 2 * kWords},
    {O::kJumpNotTaken, 2},
    {O::kMovMemReg, 2 + kWords},
};
// The quotient of the significands, a word at a time for each word and a
// guard word: the remainder's top two words divided by the divisor's top word
// (DIV), then the divisor times that estimate subtracted from the remainder
// word by word (a MUL and two words with borrow each), the estimate
// corrected where the remainder went negative (rarely); rounded, stored.
constexpr double kQuotientWords = kWords + 1;
constexpr Term kDivideCore[] = {
    {O::kShiftByCount, 2 * kWords},  // the divisor normalized
    {O::kMovRegMem, kQuotientWords * (2 + kWords)},
    {O::kDivWord, kQuotientWords},
    {O::kMulWord, kQuotientWords * kWords},
    {O::kAluMemReg, kQuotientWords * kWords * 3},
    {O::kJumpNotTaken, kQuotientWords * 2},
    {O::kMovMemReg, kQuotientWords},
    {O::kAluRegReg, 2 * kWords},
    {O::kMovMemReg, 2 + kWords},
};
constexpr Term kCompareCore[] = {
    {O::kMovRegMem, 4 + 2 * kWords}, {O::kAluRegReg, 8 + kWords}, {O::kJumpNotTaken, 6},
    {O::kJumpTaken, 2},              {O::kAluMemReg, 1},
};
constexpr Term kControlWord[] = {
    {O::kMovRegMem, 2}, {O::kMovMemReg, 2}, {O::kAluRegReg, 3}, {O::kJumpNotTaken, 1},
};
// The tag and exponent classified, the sign and the condition codes set.
constexpr Term kExamine[] = {
    {O::kMovRegMem, 3 + kWords}, {O::kAluRegReg, 8 + kWords}, {O::kJumpNotTaken, 5},
    {O::kJumpTaken, 1},          {O::kAluMemReg, 1},
};
// FRNDINT: from the exponent a mask of the fraction's bits, the words
// masked, the bits dropped tested against a half for the rounding mode, one
// added at the last integer bit with the carry through the words.
constexpr Term kRoundToInteger[] = {
    {O::kMovRegMem, 4 + kWords}, {O::kAluRegReg, 10 + 3 * kWords}, {O::kShiftByCount, 2},
    {O::kMovMemReg, kWords},     {O::kAluMemReg, kWords / 2},     {O::kJumpNotTaken, 6},
    {O::kJumpTaken, 2},
};
// INT 3Dh: the emulator has nothing to wait for.
constexpr Term kWaitOnly[] = {
    {O::kInterrupt, 1},
    {O::kInterruptReturn, 1},
};

// ---------------------------------------------------------------- long routines
// FPTAN, FPATAN, F2XM1 and FYL2X as the 8087 computes them, by pseudo-division
// and pseudo-multiplication on fixed-point significands: one step for each
// bit, i = 0 to 63, and in a step a significand shifted right by i, whose
// whole words drop off (4, 3, 2 and 1 words are left for 16 steps each) and
// whose i mod 16 further bits are shifted one by one through those words.
// About half the steps find a digit of one, and only those change the values.
constexpr double kSteps = 64;
constexpr double kShiftedWords = 2.5;
constexpr double kShiftedBits = 7.5;
constexpr double kOnes = kSteps / 2;

// The step's count and table pointer advanced, the loop closed.
constexpr Term kStepControl[] = {
    {O::kAluMemReg, 1},
    {O::kAluRegReg, 1},
    {O::kAluRegMem, 1},
    {O::kJumpTaken, 1},
};
// A significand shifted right by the step's i into registers.
constexpr Term kShiftedCopy[] = {
    {O::kMovRegMem, 1 + kShiftedWords},
    {O::kMovRegReg, 2},
    {O::kAluRegReg, 2},
    {O::kShiftByCount, 1},
    {O::kShiftOne, kShiftedBits},
    {O::kRotateCarryOne, kShiftedBits * (kShiftedWords - 1)},
    {O::kJumpTaken, 1},
};
// The shifted copy added into, or subtracted from, a significand in memory,
// the carry taken up through the words above it.
constexpr Term kShiftedAdd[] = {{O::kAluMemReg, kWords}};
// The same into a trial value beside it, and the carry or sign tested.
constexpr Term kShiftedTrial[] = {
    {O::kMovRegMem, kWords}, {O::kAluRegReg, kWords}, {O::kMovMemReg, kWords}, {O::kJumpNotTaken, 1},
};
// A shifted copy kept in memory while the other one is made.
constexpr Term kShiftedKeep[] = {{O::kMovMemReg, kShiftedWords}, {O::kMovRegMem, kShiftedWords}};
// A value compared with the step's constant from the table, from the top
// word down past the words both have zero.
constexpr Term kConstantTest[] = {
    {O::kMovRegMem, kShiftedWords}, {O::kAluRegMem, kShiftedWords}, {O::kJumpNotTaken, kShiftedWords - 1},
    {O::kJumpTaken, 1},
};
// A significand added to or subtracted from another in memory: the step's
// constant from the table, or FPREM's divisor.
constexpr Term kSignificandAdd[] = {{O::kMovRegMem, kWords}, {O::kAluMemReg, kWords}};
// A trial value kept: copied over the value it was tried for.
constexpr Term kSignificandCopy[] = {{O::kMovRegMem, kWords}, {O::kMovMemReg, kWords}};
// An operand taken off the emulated stack into fixed point: its tag and sign
// checked, its significand shifted right by its exponent (an angle's or a
// fraction's: a few bits).
constexpr Term kToFixedPoint[] = {
    {O::kMovRegMem, 3 + kWords}, {O::kAluRegReg, 8},          {O::kJumpNotTaken, 5},
    {O::kShiftOne, kAlignBits},  {O::kRotateCarryOne, kAlignBits * (kWords - 1)},
    {O::kJumpTaken, 1},          {O::kMovMemReg, 2 * kWords},
};
// A fixed-point result made a real number: its leading zero words skipped,
// shifted left to its top bit, the exponent counted, stored with its tag.
constexpr Term kFromFixedPoint[] = {
    {O::kMovRegMem, kWords},      {O::kAluRegReg, 6},
    {O::kJumpNotTaken, 4},        {O::kJumpTaken, 2},
    {O::kShiftOne, kShiftedBits}, {O::kRotateCarryOne, kShiftedBits * (kWords - 1)},
    {O::kMovMemReg, 1 + kWords},
};
// The emulated stack's top moved down or up, its tags set.
constexpr Term kStackStep[] = {{O::kMovRegMem, 2}, {O::kAluRegReg, 4}, {O::kMovMemReg, 2}, {O::kJumpNotTaken, 2}};

// FPREM: the exponents' difference d, then d + 1 steps of a restoring
// division: the significands compared and, where the dividend is not the
// smaller, subtracted, the quotient's bit shifted in and the dividend shifted
// left; the remainder made a real number, the quotient's last three bits set
// as C0, C3 and C1. The run-time reduces an angle by pi/4, its argument
// within a few turns of zero: d of 1 to 3, 3 steps.
constexpr double kRemainderSteps = 3;
constexpr Term kRemainderStep[] = {
    {O::kMovRegMem, kWords / 2}, {O::kAluRegMem, kWords / 2}, {O::kJumpTaken, 1},
    {O::kShiftOne, 1},           {O::kRotateCarryOne, kWords}, {O::kLoop, 1},
};
constexpr Term kConditionCodes[] = {
    {O::kMovRegMem, 1}, {O::kAluRegReg, 8}, {O::kShiftByCount, 2}, {O::kMovMemReg, 1},
};

// FSQRT: the exponent halved (an odd one shifts the significand by a bit),
// a first root of 16 bits from the top word by a linear estimate and a
// Newton step with one DIV, a step on two words with two, then one at full
// precision, (r + x / r) / 2; the root squared and compared with x to round.
constexpr Term kRootEstimate[] = {
    {O::kMovRegMem, 3 + kWords}, {O::kMulWord, 1},   {O::kDivWord, 3}, {O::kAluRegReg, 16},
    {O::kShiftOne, 3},           {O::kRotateCarryOne, kWords}, {O::kMovRegReg, 6}, {O::kJumpNotTaken, 4},
};

// ---------------------------------------------------------------- the instructions

constexpr RoutineUse kEmuMoveRegister[] = {{kDispatch}, {kMoveRegister}};
constexpr RoutineUse kEmuLoadReal[] = {{kDispatch}, {kOperandAddress}, {kUnpackReal}};
constexpr RoutineUse kEmuStoreReal[] = {{kDispatch}, {kOperandAddress}, {kPackReal}};
constexpr RoutineUse kEmuLoadInteger[] = {{kDispatch}, {kOperandAddress}, {kUnpackInteger}};
constexpr RoutineUse kEmuStoreInteger[] = {{kDispatch}, {kOperandAddress}, {kPackInteger}};
constexpr RoutineUse kEmuAdd[] = {{kDispatch}, {kAddCore}};
constexpr RoutineUse kEmuAddMemory[] = {{kDispatch}, {kOperandAddress}, {kUnpackReal}, {kAddCore}};
constexpr RoutineUse kEmuSub[] = {{kDispatch}, {kAddCore}, {kSubtractExtra}};
constexpr RoutineUse kEmuSubMemory[] = {
    {kDispatch}, {kOperandAddress}, {kUnpackReal}, {kAddCore}, {kSubtractExtra}};
constexpr RoutineUse kEmuMul[] = {{kDispatch}, {kSignAndExponent}, {kMultiplyCore}};
constexpr RoutineUse kEmuMulMemory[] = {
    {kDispatch}, {kOperandAddress}, {kUnpackReal}, {kSignAndExponent}, {kMultiplyCore}};
constexpr RoutineUse kEmuDiv[] = {{kDispatch}, {kSignAndExponent}, {kDivideCore}};
constexpr RoutineUse kEmuDivMemory[] = {
    {kDispatch}, {kOperandAddress}, {kUnpackReal}, {kSignAndExponent}, {kDivideCore}};
constexpr RoutineUse kEmuCompare[] = {{kDispatch}, {kCompareCore}};
constexpr RoutineUse kEmuCompareMemory[] = {{kDispatch}, {kOperandAddress}, {kUnpackReal}, {kCompareCore}};
constexpr RoutineUse kEmuExamine[] = {{kDispatch}, {kExamine}};
constexpr RoutineUse kEmuControlWord[] = {{kDispatch}, {kOperandAddress}, {kControlWord}};
constexpr RoutineUse kEmuExchange[] = {{kDispatch}, {kMoveRegister, 2}};
constexpr RoutineUse kEmuSign[] = {{kDispatch}, {kSignOnly}};
constexpr RoutineUse kEmuRound[] = {{kDispatch}, {kExamine}, {kRoundToInteger}};
// ST(1) made an integer, added to the exponent, the range checked.
constexpr RoutineUse kEmuScale[] = {{kDispatch}, {kExamine, 2}};
constexpr RoutineUse kEmuWait[] = {{kWaitOnly}};

constexpr RoutineUse kEmuSqrt[] = {
    {kDispatch}, {kExamine}, {kRootEstimate}, {kDivideCore}, {kAddCore},
    {kMultiplyCore}, {kCompareCore},
};
constexpr RoutineUse kEmuRemainder[] = {
    {kDispatch},       {kExamine, 2},      {kRemainderStep, kRemainderSteps}, {kSignificandAdd, kRemainderSteps / 2},
    {kFromFixedPoint}, {kConditionCodes},
};
// FPTAN (0 <= x <= pi/4): the vector (x, y) from (1, 0); in each step where
// the angle left is at least atan(2^-i), that is subtracted and the vector
// rotated by it, x -= y >> i and y += x >> i; y / x is the tangent, both
// made real numbers, y pushed below x.
constexpr RoutineUse kEmuTangent[] = {
    {kDispatch},
    {kToFixedPoint},
    {kConstantTest, kSteps},
    {kStepControl, kSteps},
    {kSignificandAdd, kOnes},
    {kShiftedCopy, 2 * kOnes},
    {kShiftedKeep, kOnes},
    {kShiftedAdd, 2 * kOnes},
    {kFromFixedPoint, 2},
    {kStackStep},
};
// FPATAN (0 < y < x): both at the larger's exponent; in each step y - (x >>
// i) is tried and, where it is not negative, kept, x += y >> i and
// atan(2^-i) added to the angle.
constexpr RoutineUse kEmuArctangent[] = {
    {kDispatch},
    {kToFixedPoint, 2},
    {kShiftedCopy, kSteps},
    {kShiftedTrial, kSteps},
    {kStepControl, kSteps},
    {kSignificandCopy, kOnes},
    {kShiftedCopy, kOnes},
    {kShiftedAdd, kOnes},
    {kSignificandAdd, kOnes},
    {kFromFixedPoint},
    {kStackStep},
};
// F2XM1 (0 <= x <= 0.5): in each step where x left is at least
// log2(1 + 2^-i), that is subtracted and the product r, from 1, grows by
// r >> i; 2^x - 1 is r - 1.
constexpr RoutineUse kEmuPowerOfTwo[] = {
    {kDispatch},
    {kToFixedPoint},
    {kConstantTest, kSteps},
    {kStepControl, kSteps},
    {kSignificandAdd, kOnes},
    {kShiftedCopy, kOnes},
    {kShiftedAdd, kOnes},
    {kFromFixedPoint},
};
// FYL2X: x split into its exponent e and significand m in [1, 2) (FYL2XP1:
// 1 + x); in each
// step m + (m >> i) is tried and, where it stays below 2, kept, and
// log2(1 + 2^-i) added to a sum; log2(x) = e + 1 - sum, made a real number,
// is multiplied by y.
constexpr RoutineUse kEmuLogarithm[] = {
    {kDispatch},
    {kToFixedPoint},
    {kShiftedCopy, kSteps},
    {kShiftedTrial, kSteps},
    {kStepControl, kSteps},
    {kSignificandCopy, kOnes},
    {kSignificandAdd, kOnes},
    {kFromFixedPoint},
    {kAddCore},
    {kMultiplyCore},
    {kStackStep},
};

constexpr X87Form kX87Forms[kX87Count] = {
    {F::kFldRegister, "FLD ST(i)", 0, kEmuMoveRegister},
    {F::kFldFloat32, "FLD m32", 4, kEmuLoadReal},
    {F::kFldFloat64, "FLD m64", 8, kEmuLoadReal},
    {F::kFldExtended, "FLD m80", 10, kEmuLoadReal},
    {F::kFstRegister, "FST ST(i)", 0, kEmuMoveRegister},
    {F::kFstFloat32, "FSTP m32", 4, kEmuStoreReal},
    {F::kFstFloat64, "FSTP m64", 8, kEmuStoreReal},
    {F::kFstExtended, "FSTP m80", 10, kEmuStoreReal},
    {F::kFildInt16, "FILD m16", 2, kEmuLoadInteger},
    {F::kFildInt32, "FILD m32", 4, kEmuLoadInteger},
    {F::kFildInt64, "FILD m64", 8, kEmuLoadInteger},
    {F::kFistInt16, "FISTP m16", 2, kEmuStoreInteger},
    {F::kFistInt32, "FISTP m32", 4, kEmuStoreInteger},
    {F::kFistInt64, "FISTP m64", 8, kEmuStoreInteger},
    {F::kFaddRegister, "FADD ST,ST(i)", 0, kEmuAdd},
    {F::kFaddFloat64, "FADD m64", 8, kEmuAddMemory},
    {F::kFsubRegister, "FSUB ST,ST(i)", 0, kEmuSub},
    {F::kFsubFloat64, "FSUB m64", 8, kEmuSubMemory},
    {F::kFmulRegister, "FMUL ST,ST(i)", 0, kEmuMul},
    {F::kFmulFloat64, "FMUL m64", 8, kEmuMulMemory},
    {F::kFdivRegister, "FDIV ST,ST(i)", 0, kEmuDiv},
    {F::kFdivFloat64, "FDIV m64", 8, kEmuDivMemory},
    {F::kFsqrt, "FSQRT", 0, kEmuSqrt},
    {F::kFcomRegister, "FCOM ST(i)", 0, kEmuCompare},
    {F::kFcomFloat64, "FCOM m64", 8, kEmuCompareMemory},
    {F::kFtst, "FTST", 0, kEmuExamine},
    {F::kFxam, "FXAM", 0, kEmuExamine},
    {F::kFstsw, "FSTSW m16", 2, kEmuControlWord},
    {F::kFstcw, "FSTCW m16", 2, kEmuControlWord},
    {F::kFldcw, "FLDCW m16", 2, kEmuControlWord},
    {F::kFxch, "FXCH ST(i)", 0, kEmuExchange},
    {F::kFchs, "FCHS", 0, kEmuSign},
    {F::kFabs, "FABS", 0, kEmuSign},
    {F::kFldz, "FLDZ", 0, kEmuMoveRegister},
    {F::kFld1, "FLD1", 0, kEmuMoveRegister},
    {F::kFldConstant, "FLDPI", 0, kEmuMoveRegister},
    {F::kFprem, "FPREM", 0, kEmuRemainder},
    {F::kFrndint, "FRNDINT", 0, kEmuRound},
    {F::kFscale, "FSCALE", 0, kEmuScale},
    {F::kFptan, "FPTAN", 0, kEmuTangent},
    {F::kFpatan, "FPATAN", 0, kEmuArctangent},
    {F::kF2xm1, "F2XM1", 0, kEmuPowerOfTwo},
    {F::kFyl2x, "FYL2X", 0, kEmuLogarithm},
    {F::kFyl2xp1, "FYL2XP1", 0, kEmuLogarithm},
    {F::kFwait, "FWAIT", 0, kEmuWait},
};
static_assert(InEnumOrder(kX87Forms, &X87Form::instruction));

}  // namespace

std::span<const X87Form> X87Forms() { return kX87Forms; }

}  // namespace pc::model
