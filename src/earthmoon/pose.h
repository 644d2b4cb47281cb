#pragma once
// Poses of the model: three rotation angles and a translation, in 32-bit
// floats, and the tables of the Earth-Moon phases.
#include <span>

#include "platform/fpu/policy.h"

namespace earthmoon {

struct Pose {
  fpu::Float32 a1, a2, a3, tx, ty, tz;
};

std::span<const Pose> TumblePoses();
std::span<const Pose> FlightPoses();

// Copies pose `index` of `table` into ViewState, the angles widened to 64 bits.
void LoadPose(std::span<const Pose> table, int index);
// False exactly when ViewState's angles and translation are all 0.
bool PoseIsSet();

}  // namespace earthmoon
