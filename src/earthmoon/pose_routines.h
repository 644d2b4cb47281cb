#pragma once
// The floating-point steps of poses, over the arithmetic policy.
#include "earthmoon/pose.h"

namespace earthmoon::routines {

template <class P> void LoadPose(const Pose& pose);
template <class P> bool PoseIsSet();

}  // namespace earthmoon::routines
