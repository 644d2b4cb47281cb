// The compiled program's floating-point work and its run-time's library
// functions, each as a 1988 C compiler and its run-time do it: estimated
// instruction counts. A store to memory is followed by a WAIT, so that the
// CPU reads the value only once it is there.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;
using FW = FloatWork;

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

// ---------------------------------------------------------------- library functions

// The call of a library function with a double argument: the argument
// stored on the CPU's stack and waited for, a far call, the frame, the
// argument loaded and its class examined (FXAM, the status word stored and
// waited for, the condition codes tested: NaN, infinity, zero and the sign
// each lead away from the ordinary path); the result stored in the
// run-time's return value and waited for, the frame left, the return; the
// caller loads the result.
constexpr Term kCallWork[] = {
    {O::kAluRegReg, 6}, {O::kMovRegReg, 4}, {O::kCallFar, 1},      {O::kPush, 3},       {O::kMovRegMem, 3},
    {O::kMovMemReg, 2}, {O::kAluRegReg, 4}, {O::kJumpNotTaken, 7}, {O::kJumpTaken, 1}, {O::kPop, 3},
    {O::kReturnFar, 1},
};
constexpr X87Use kCallInstructions[] = {
    {F::kFstFloat64, 2}, {F::kFwait, 3}, {F::kFldFloat64, 2}, {F::kFxam}, {F::kFstsw}};
constexpr Code kCall{kCallWork, kCallInstructions};

// sqrt: FSQRT.
constexpr X87Use kSqrt[] = {{F::kFsqrt}};

// sin and cos: the angle reduced by pi/4 with FPREM (its partial remainder
// tested for completion) and its octant read from C0, C3 and C1; in an odd
// octant the rest taken from pi/4, which is then dropped; FPTAN of half of
// the angle (a multiplication by 0.5 in memory), and from that
// tangent y / x the sine 2xy / (x^2 + y^2) or the cosine (x^2 - y^2) /
// (x^2 + y^2), as the octant wants, each for half the angles; the sign.
constexpr Term kSineOrCosineWork[] = {
    {O::kMovRegMem, 2}, {O::kAluRegReg, 11}, {O::kShiftByCount, 1}, {O::kJumpNotTaken, 6}, {O::kJumpTaken, 2}};
constexpr X87Use kSineOrCosine[] = {
    {F::kFabs},          {F::kFldExtended},       {F::kFxch},           {F::kFprem},
    {F::kFstsw},         {F::kFwait},             {F::kFsubRegister, 0.5}, {F::kFstRegister},
    {F::kFmulFloat64},   {F::kFptan},             {F::kFldRegister, 1.5},
    {F::kFmulRegister, 2.5}, {F::kFaddRegister, 1.5}, {F::kFsubRegister, 0.5}, {F::kFxch, 1.5},
    {F::kFdivRegister},  {F::kFchs, 0.5},
};

// atan: |x| taken and compared with 1; FPATAN of |x| / 1, or for |x| > 1 of
// 1 / |x|, taken from pi/2 (half the arguments each); the sign.
constexpr Term kAtanWork[] = {{O::kMovRegMem, 1}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 1}, {O::kJumpTaken, 0.5}};
constexpr X87Use kAtan[] = {
    {F::kFabs},     {F::kFld1},   {F::kFcomRegister},     {F::kFstsw},              {F::kFwait},
    {F::kFxch, 0.5}, {F::kFpatan}, {F::kFldExtended, 0.5}, {F::kFsubRegister, 0.5}, {F::kFchs, 0.5},
};

// y log2(x), for log and pow: near 1, where x - 1 loses digits, FYL2XP1 of
// x - 1 keeps them: x - 1 formed, its magnitude compared with 1 - sqrt(2)/2,
// one of the two dropped, y brought below; each way for half the arguments.
constexpr Term kLogarithmWork[] = {
    {O::kMovRegMem, 1}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 1}, {O::kJumpTaken, 0.5}};
constexpr X87Use kLogarithmInstructions[] = {
    {F::kFld1},   {F::kFsubRegister}, {F::kFldRegister}, {F::kFabs}, {F::kFcomFloat64}, {F::kFstsw},
    {F::kFwait},  {F::kFstRegister, 2}, {F::kFxch},      {F::kFyl2x, 0.5}, {F::kFyl2xp1, 0.5},
};
constexpr Code kLogarithm{kLogarithmWork, kLogarithmInstructions};
// log: y is ln(2).
constexpr X87Use kLog[] = {{F::kFldConstant}};

// exp: x log2(e), then 2 to that power.
constexpr X87Use kExp[] = {{F::kFldConstant}, {F::kFmulRegister}};
// 2 to the power of the value on the stack, for exp and pow: compared with
// the largest that does not overflow, split by FRNDINT into an integer n and
// a fraction f of at most 1/2; F2XM1 wants f not negative, so for half the
// values 2^-f is taken and its reciprocal; 1 added, FSCALE by n, n dropped.
constexpr Term kPowerOfTwoWork[] = {{O::kMovRegMem, 2}, {O::kAluRegReg, 2}, {O::kJumpNotTaken, 2}};
constexpr X87Use kPowerOfTwoInstructions[] = {
    {F::kFcomFloat64}, {F::kFstsw},  {F::kFwait},        {F::kFldRegister}, {F::kFrndint}, {F::kFsubRegister},
    {F::kFxch},        {F::kFtst},   {F::kFstsw},        {F::kFwait},       {F::kFchs, 0.5}, {F::kF2xm1},
    {F::kFld1},        {F::kFaddRegister}, {F::kFld1, 0.5}, {F::kFdivRegister, 0.5}, {F::kFscale},
    {F::kFstRegister},
};
constexpr Code kPowerOfTwo{kPowerOfTwoWork, kPowerOfTwoInstructions};

// pow: the second argument passed and its class tested as the first's, x
// tested for a positive number; y log2(x), then 2 to that power.
constexpr Term kPowWork[] = {
    {O::kMovRegMem, 2}, {O::kAluRegReg, 7}, {O::kJumpNotTaken, 6}, {O::kJumpTaken, 1}};
constexpr X87Use kPow[] = {{F::kFstFloat64}, {F::kFwait, 2}, {F::kFldFloat64}, {F::kFxam}, {F::kFstsw}};

// printf's %f: the format read, the value examined, scaled by a power of ten
// to an integer of the digits wanted and stored as a 64-bit integer, whose
// digits are then taken by dividing by ten on 16-bit words (about six digits,
// four DIVs each), laid out with point and padding and copied out.
constexpr Term kFormatWork[] = {
    {O::kCallFar, 2},    {O::kReturnFar, 2},  {O::kCallNear, 4},   {O::kReturnNear, 4},
    {O::kPush, 10},      {O::kPop, 10},       {O::kMovRegReg, 20}, {O::kMovRegMem, 30},
    {O::kMovMemReg, 20}, {O::kAluRegReg, 70}, {O::kDivWord, 24},   {O::kJumpTaken, 15},
    {O::kJumpNotTaken, 30},
};
constexpr X87Use kFormat[] = {
    {F::kFldFloat64},  {F::kFxam},          {F::kFstsw},   {F::kFwait, 3},   {F::kFabs},
    {F::kFldExtended}, {F::kFmulRegister}, {F::kFrndint}, {F::kFistInt64},
};

// ---------------------------------------------------------------- the recipes

constexpr Code kLoadFloat32Parts[] = {{{}, kLoadFloat32}};
constexpr Code kLoadFloat64Parts[] = {{{}, kLoadFloat64}};
constexpr Code kLoadInt16Parts[] = {{{}, kLoadInt16}};
constexpr Code kLoadInt32Parts[] = {{{}, kLoadInt32}};
constexpr Code kLoadInt64Parts[] = {{{}, kLoadInt64}};
constexpr Code kStoreFloat32Parts[] = {{{}, kStoreFloat32}};
constexpr Code kStoreFloat64Parts[] = {{{}, kStoreFloat64}};
constexpr Code kRoundToInt16Parts[] = {{{}, kRoundToInt16}};
constexpr Code kRoundToInt32Parts[] = {{{}, kRoundToInt32}};
constexpr Code kRoundToInt64Parts[] = {{{}, kRoundToInt64}};
constexpr Code kTruncToInt16Parts[] = {{kTruncation, kTruncToInt16}};
constexpr Code kTruncToInt32Parts[] = {{kTruncation, kTruncToInt32}};
constexpr Code kTruncToInt64Parts[] = {{kTruncation, kTruncToInt64}};
constexpr Code kAddParts[] = {{{}, kAdd}};
constexpr Code kSubParts[] = {{{}, kSub}};
constexpr Code kMulParts[] = {{{}, kMul}};
constexpr Code kDivParts[] = {{{}, kDiv}};
constexpr Code kNegateParts[] = {{{}, kNegate}};
constexpr Code kAbsParts[] = {{{}, kAbs}};
constexpr Code kCompareParts[] = {{kCompareBranch, kCompare}};
constexpr Code kSqrtParts[] = {kCall, {{}, kSqrt}};
constexpr Code kSineOrCosineParts[] = {kCall, {kSineOrCosineWork, kSineOrCosine}};
constexpr Code kAtanParts[] = {kCall, {kAtanWork, kAtan}};
constexpr Code kPowParts[] = {kCall, {kPowWork, kPow}, kLogarithm, kPowerOfTwo};
constexpr Code kExpParts[] = {kCall, {{}, kExp}, kPowerOfTwo};
constexpr Code kLogParts[] = {kCall, {{}, kLog}, kLogarithm};
constexpr Code kFormatParts[] = {{kFormatWork, kFormat}};

constexpr FloatRecipe kFloatRecipes[kFloatWorkCount] = {
    {FW::kLoadFloat32, kLoadFloat32Parts},   {FW::kLoadFloat64, kLoadFloat64Parts},
    {FW::kLoadInt16, kLoadInt16Parts},       {FW::kLoadInt32, kLoadInt32Parts},
    {FW::kLoadInt64, kLoadInt64Parts},       {FW::kStoreFloat32, kStoreFloat32Parts},
    {FW::kStoreFloat64, kStoreFloat64Parts}, {FW::kRoundToInt16, kRoundToInt16Parts},
    {FW::kRoundToInt32, kRoundToInt32Parts}, {FW::kRoundToInt64, kRoundToInt64Parts},
    {FW::kTruncToInt16, kTruncToInt16Parts}, {FW::kTruncToInt32, kTruncToInt32Parts},
    {FW::kTruncToInt64, kTruncToInt64Parts}, {FW::kAdd, kAddParts},
    {FW::kSub, kSubParts},                   {FW::kMul, kMulParts},
    {FW::kDiv, kDivParts},                   {FW::kNegate, kNegateParts},
    {FW::kAbs, kAbsParts},                   {FW::kCompare, kCompareParts},
    {FW::kSqrt, kSqrtParts},                 {FW::kSin, kSineOrCosineParts},
    {FW::kCos, kSineOrCosineParts},          {FW::kAtan, kAtanParts},
    {FW::kPow, kPowParts},                   {FW::kExp, kExpParts},
    {FW::kLog, kLogParts},                   {FW::kFormat, kFormatParts},
};
static_assert(InEnumOrder(kFloatRecipes, &FloatRecipe::work));

}  // namespace

std::span<const FloatRecipe> FloatRecipes() { return kFloatRecipes; }

}  // namespace pc::model
