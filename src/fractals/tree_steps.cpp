// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/tree_steps.h"

#include "fractals/c_arithmetic.h"
#include "fractals/turtle.h"
#include "platform/fpu/math.h"

namespace fractals {

namespace {
template <class P>
fpu::Float32 PowerOfTwo(fpu::Real<P> exponent) {
  return AsDouble(fpu::Pow(fpu::Lit<P>(2.0), AsDouble(exponent))).ToFloat32();
}

template <class P>
fpu::Float32 WidthFactor(fpu::Real<P> exponent) {
  // For exponent 2 this is 2^-0.5, about 0.707, so two children together have the parent's squared
  // width. A width of 20 becomes 14.14, drawn with pen 14.
  return PowerOfTwo(fpu::Lit<P>(-1.0) / exponent);
}

template <class P>
fpu::Float32 LengthFactor(fpu::Real<P> exponent) {
  // For exponent 2 this is 2^(-1/3), about 0.794: a length of 80 gives a child of 63.5.
  return PowerOfTwo(fpu::Lit<P>(-2.0) / (fpu::Lit<P>(3.0) * exponent));
}
}  // namespace

template <class P>
TreeSetup ComputeTreeSetup(fpu::Float32 left_exponent, fpu::Float32 right_exponent, fpu::Float32 trunk_width) {
  using R = fpu::Real<P>;
  const R left(left_exponent), right(right_exponent);
  return TreeSetup{{WidthFactor(left), LengthFactor(left), WidthFactor(right), LengthFactor(right)},
                   R(trunk_width).TruncToInt16()};
}

template <class P>
GrownBranch GrowBranch(const BranchStart& branch) {
  using R = fpu::Real<P>;
  // Only position and step are loaded; the heading must already have been set by TurnForFork.
  Turtle.x = branch.x;
  Turtle.y = branch.y;
  Turtle.StepLength = branch.length;
  TurtleForward<P>();
  // The turtle now stands at the end of the branch, so the start of the segment is taken from the
  // argument.
  return GrownBranch{Turtle.x,
                     Turtle.y,
                     R(branch.x).TruncToInt16(),
                     R(branch.y).TruncToInt16(),
                     R(Turtle.x).TruncToInt16(),
                     R(Turtle.y).TruncToInt16(),
                     R(branch.width).TruncToInt16()};
}

template <class P>
ChildSize TurnForFork(const Fork& fork) {
  using R = fpu::Real<P>;
  // The heading is worked out again from the branch's ends, because a sibling's subtree may have
  // turned the turtle since.
  Turtle.Heading = DirectionOf<P>(fork.x, fork.y, fork.end_x, fork.end_y);
  const R angle(fork.angle);
  TurtleTurn<P>((fork.sign < 0 ? -angle : angle).ToFloat32());
  return ChildSize{(R(fork.width_factor) * R(fork.width)).ToFloat32(),
                   (R(fork.length_factor) * R(fork.length)).ToFloat32()};
}

// The bodies are visible only here, so other files can link only to the instantiations named
// below.
template TreeSetup ComputeTreeSetup<FPU_POLICY>(fpu::Float32, fpu::Float32, fpu::Float32);
template GrownBranch GrowBranch<FPU_POLICY>(const BranchStart&);
template ChildSize TurnForFork<FPU_POLICY>(const Fork&);

}  // namespace fractals
