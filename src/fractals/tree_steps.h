#pragma once
// The floating-point steps of the branching tree, for both arithmetic
// policies (tree_steps.cpp).
#include <cstdint>

#include "platform/fpu/policy.h"

namespace fractals {

// Width and length ratios of a left and a right child.
struct TreeFactors {
  fpu::Float32 width_left, length_left, width_right, length_right;
};

struct TreeSetup {
  TreeFactors factors;
  int16_t trunk_pen_width;
};

struct BranchStart {
  fpu::Float32 x, y, width, length;
};

// A branch grown along the turtle's heading: its end and the segment to draw.
struct GrownBranch {
  fpu::Float32 end_x, end_y;
  int16_t x0, y0, x1, y1;  // truncated toward zero
  int16_t pen_width;
};

// A fork at the end of the branch from (x, y) to (end_x, end_y): the turtle
// turns sign x angle degrees from the branch's direction, and the child's
// width and length are the branch's times the factors.
struct Fork {
  fpu::Float32 x, y, end_x, end_y;
  fpu::Float32 angle;
  int16_t sign;
  fpu::Float32 width, length;
  fpu::Float32 width_factor, length_factor;
};

struct ChildSize {
  fpu::Float32 width, length;
};

// The factors 2^(-1 / e) and 2^(-2 / (3 e)) of the left and right exponents,
// and the trunk's pen width.
template <class P>
TreeSetup ComputeTreeSetup(fpu::Float32 left_exponent, fpu::Float32 right_exponent, fpu::Float32 trunk_width);
template <class P> GrownBranch GrowBranch(const BranchStart& branch);
template <class P> ChildSize TurnForFork(const Fork& fork);

}  // namespace fractals
