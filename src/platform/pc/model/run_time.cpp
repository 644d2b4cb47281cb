// The compiled program'\''s floating-point work and the run-time'\''s library functions.
#include "platform/pc/model/tables.h"

namespace pc::model {

namespace {

using O = Op;
using F = X87;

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
static_assert(InEnumOrder(kFloatRecipes, &FloatRecipe::work));

// A far call of the run-time with its frame, the argument's four words
// pushed, the errno paths not taken.
constexpr Term kLibraryCall[] = {
    {O::kCallFar, 1},   {O::kReturnFar, 1}, {O::kPush, 6},        {O::kPop, 2},          {O::kMovRegReg, 3},
    {O::kMovRegMem, 4}, {O::kMovMemReg, 2}, {O::kAluRegReg, 6},   {O::kJumpNotTaken, 5}, {O::kJumpTaken, 1},
};

}  // namespace

Mix LibraryCallMix() { return kLibraryCall; }
std::span<const FloatRecipe> FloatRecipes() { return kFloatRecipes; }

}  // namespace pc::model
