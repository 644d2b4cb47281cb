// Compiled once per arithmetic policy (FPU_POLICY).
#include "fractals/dragon_steps.h"

#include "fractals/c_arithmetic.h"
#include "fractals/turtle.h"
#include "platform/fpu/math.h"

namespace fractals {

// Finds the corner by walking the shared Turtle: it is placed on P0 facing P2, turned 45 degrees
// to the side given by sign, and sent forward one leg. Each call overwrites the whole turtle state
// it uses.
template <class P>
DragonCorner FindDragonCorner(const DragonSegment& s) {
  using R = fpu::Real<P>;
  const R dx = R(s.x2) - R(s.x0), dy = R(s.y2) - R(s.y0);
  // A leg is the base divided by the root of 2: a base of 300 gives about 212.13.
  Turtle.StepLength = (AsDouble(fpu::Sqrt(AsDouble(dx * dx + dy * dy))) / fpu::Lit<P>(1.41421)).ToFloat32();
  Turtle.Heading = DirectionOf<P>(s.x0, s.y0, s.x2, s.y2);
  Turtle.x = s.x0;
  Turtle.y = s.y0;
  TurtleTurn<P>(R(static_cast<int16_t>(s.sign * 45)).ToFloat32());
  TurtleForward<P>();
  return DragonCorner{Turtle.x,
                      Turtle.y,
                      {R(s.x0).TruncToInt16(), R(Turtle.x).TruncToInt16(), R(s.x2).TruncToInt16()},
                      {R(s.y0).TruncToInt16(), R(Turtle.y).TruncToInt16(), R(s.y2).TruncToInt16()}};
}

template DragonCorner FindDragonCorner<FPU_POLICY>(const DragonSegment&);

}  // namespace fractals
