/*
 * Moves a pose into the shared ViewState and tests whether one is there, using the arithmetic of
 * policy P.
 */
#include "earthmoon/pose_routines.h"

#include "earthmoon/engine/view_state.h"

namespace earthmoon::routines {

template <class P>
void LoadPose(const Pose& pose) {
  using R = fpu::Real<P>;
  ViewState& v = View();
  // Widening keeps the 32-bit value: 0.1f becomes about 0.1000000015, not the double nearest 0.1.
  v.a1 = R(pose.a1).ToFloat64();
  v.a2 = R(pose.a2).ToFloat64();
  v.a3 = R(pose.a3).ToFloat64();
  v.tx = pose.tx;
  v.ty = pose.ty;
  v.tz = pose.tz;
}

template <class P>
bool PoseIsSet() {
  using R = fpu::Real<P>;
  const ViewState& v = View();
  const R zero = fpu::Lit<P>(0.0);
  return !(R(v.a1) == zero && R(v.a2) == zero && R(v.a3) == zero && R(v.tx) == zero && R(v.ty) == zero &&
           R(v.tz) == zero);
}

// The bodies are visible here alone, so a policy must be instantiated here to link.
template void LoadPose<FPU_POLICY>(const Pose&);
template bool PoseIsSet<FPU_POLICY>();

}  // namespace earthmoon::routines
