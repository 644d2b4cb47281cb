#pragma once
// Call sites: the dispatch slots through which program code reaches its
// floating-point routines, one site per routine (a pixel, a turtle step, a
// transform, a calculation step), never one per operation.
//
// A site holds the code bytes of the emulator call it stands for (SiteCode).
// While they are an emulator call (CD nn ...), a call runs where the
// package's initialisation routed emulator calls: to the emulated
// instantiation under CoprocessorKind 0, else to the fix-up step, which
// reports the site and its length to the fix-up recorder (package.h) while
// the bytes are still the old ones, rewrites them into the coprocessor
// instruction and runs the native instantiation. A rewritten site runs the
// native instantiation from then on, without asking anyone. Writing the old
// bytes back makes it an emulator call again. Of each path's instantiation
// a site runs the metered one while a period machine is in force, else the
// unmetered one (policy.h): the decision costs one test per call of a site,
// and none inside the routine.
//
// Writing a routine once and making a site of it:
//
//   // fractals/turtle_step.h: the routine, declared for both policies.
//   #include "platform/fpu/policy.h"
//   struct Turtle { fpu::Float32 x, y, heading, step; };
//   template <class P> void TurtleForwardStep(Turtle& turtle);
//
//   // fractals/turtle_step.cpp: the routine, compiled once per policy by
//   //   fpdemo_fp_routines(fpdemo_program turtle_step.cpp)
//   // which defines FPU_POLICY as ::fpu::Native, ::fpu::Emulated (built
//   // with -mgeneral-regs-only) and the unmetered ones of both.
//   #include "fractals/turtle_step.h"
//   #include "platform/fpu/math.h"
//   template <class P> void TurtleForwardStep(Turtle& t) {
//     using R = fpu::Real<P>;
//     const R angle = R(t.heading) * fpu::Lit<P>(0.017453292);
//     t.x = (R(t.x) + fpu::Cos(angle) * R(t.step)).ToFloat32();
//     t.y = (R(t.y) + fpu::Sin(angle) * R(t.step)).ToFloat32();
//   }
//   template void TurtleForwardStep<FPU_POLICY>(Turtle&);
//
//   // fractals/turtle.cpp: an ordinary source that owns the site.
//   #include "fractals/turtle_step.h"
//   #include "platform/fpu/site.h"
//   FPU_SITE(TurtleForwardSite, TurtleForwardStep, void(Turtle&));
//   void TurtleForward() { TurtleForwardSite(TheTurtle); }
//
// Routines call each other directly (Branch<P> calls Branch<P>); only the
// entry from ordinary code goes through a site. Everything a routine needs
// from the policy comes from policy.h, math.h and format.h.
#include <cstdint>
#include <utility>

#include "platform/fpu/policy.h"
#include "platform/pc/cost_meter.h"

namespace fpu {

// The bytes of a site; the 2-byte forms leave the third byte (their operand)
// alone.
struct SiteCode {
  uint8_t bytes[3];
};

inline constexpr uint8_t kInterruptOpcode = 0xCD;

// INT 34h+n: a coprocessor instruction with opcode D8h+n, n from 0 to 7.
constexpr SiteCode EmulatorCall(uint8_t n, uint8_t operand = 0xC1) {
  return SiteCode{{kInterruptOpcode, static_cast<uint8_t>(0x34 + (n & 7)), operand}};
}
// INT 3Ch with segment-override byte b.
constexpr SiteCode SegmentEmulatorCall(uint8_t b) { return SiteCode{{kInterruptOpcode, 0x3C, b}}; }
// INT 3Dh: a stand-alone wait.
constexpr SiteCode EmulatorWait() { return SiteCode{{kInterruptOpcode, 0x3D, 0x90}}; }

namespace detail {
// Set by the package's initialisation: emulator calls go to the fix-up step.
extern bool emulator_calls_fix_up;
}  // namespace detail

// The fix-up step for the emulator call in `code`: records and rewrites it,
// and tells whether the site is now a coprocessor instruction. Forms that are
// not rewritten are left alone and not recorded.
bool FixUpSite(uint8_t* code);

template <class Signature>
class Site;

template <class R, class... A>
class Site<R(A...)> {
 public:
  using Routine = R (*)(A...);
  // A path's routine: metered, which charges its work on a period machine,
  // and unmetered, for today's computer; one routine may serve as both.
  struct Routines {
    constexpr Routines(Routine both) : metered(both), unmetered(both) {}
    constexpr Routines(Routine metered_routine, Routine unmetered_routine)
        : metered(metered_routine), unmetered(unmetered_routine) {}
    Routine metered, unmetered;
  };

  constexpr Site(Routines native, Routines emulated, SiteCode code = EmulatorCall(1))
      : native_(native), emulated_(emulated), code_{code.bytes[0], code.bytes[1], code.bytes[2]} {}
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  R operator()(A... args) {
    if (code_[0] != kInterruptOpcode) [[likely]]
      return Run(native_, std::forward<A>(args)...);
    if (detail::emulator_calls_fix_up && FixUpSite(code_)) return Run(native_, std::forward<A>(args)...);
    return Run(emulated_, std::forward<A>(args)...);
  }

  // The site's code bytes: what the fix-up recorder is given and restores.
  uint8_t* Code() { return code_; }
  bool Rewritten() const { return code_[0] != kInterruptOpcode; }

 private:
  // Whether to meter is decided here, once per call of the site.
  static R Run(const Routines& routines, A... args) {
    return (pc::Metered() ? routines.metered : routines.unmetered)(std::forward<A>(args)...);
  }

  Routines native_;
  Routines emulated_;
  uint8_t code_[3];
};

}  // namespace fpu

// The metered and unmetered instantiations of `routine` on path `P`.
#define FPU_SITE_ROUTINES(routine, P) \
  { &routine<P>, &routine<::fpu::Unmetered<P>> }

// Defines `name`, a site of the routine template `routine` with signature
// `signature` and, if given, the code bytes of the emulator call it stands
// for, e.g. FPU_SITE(TurtleForwardSite, TurtleForwardStep, void(Turtle&)).
#define FPU_SITE(name, routine, signature, ...)                                                    \
  ::fpu::Site<signature> name {                                                                    \
    FPU_SITE_ROUTINES(routine, ::fpu::Native), FPU_SITE_ROUTINES(routine, ::fpu::Emulated) __VA_OPT__(, ) \
        __VA_ARGS__                                                                                \
  }
