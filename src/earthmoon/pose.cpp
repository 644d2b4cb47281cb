/*
 * Supplies the poses of the tumble and the flight and copies a chosen one into the view state. The
 * tables are built at compile time; callers take one as a span and hand it back to LoadPose with
 * an index. The work on ViewState itself is passed on to the templates in routines.
 */
#include "earthmoon/pose.h"

#include <array>

#include "earthmoon/pose_routines.h"
#include "platform/fpu/site.h"

namespace earthmoon {

namespace {
using fpu::Float32Of;

consteval Pose MakePose(float a1, float a2, float a3, float tx, float ty, float tz) {
  return Pose{Float32Of(a1), Float32Of(a2), Float32Of(a3), Float32Of(tx), Float32Of(ty), Float32Of(tz)};
}

// Poses 0 to 8 turn the model at tz -850; from 8 to 16 the angles stay fixed while tz goes to
// -3050, so the model recedes.
constexpr std::array<Pose, 17> kTumblePoses{{
    MakePose(0.0f, 0.0f, 0.0f, 0, 0, -850),
    MakePose(0.1f, 0.0f, 0.0f, 0, 0, -850),
    MakePose(0.2f, 0.0f, -0.1f, 0, 0, -850),
    MakePose(0.3f, 0.0f, -0.2f, 0, 0, -850),
    MakePose(0.4f, 0.1f, -0.3f, 0, 0, -850),
    MakePose(0.5f, 0.1f, -0.4f, 0, 0, -850),
    MakePose(0.6f, 0.1f, -0.5f, 0, 0, -850),
    MakePose(0.7f, 0.1f, -0.6f, 0, 0, -850),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -850),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -1050),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -1250),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -1450),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -1650),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -1850),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -2050),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -2450),
    MakePose(0.8f, 0.1f, -0.7f, 0, 0, -3050),
}};

// The first ten rows pair with the ten ModelBoxes by index. After either zero row is loaded
// PoseIsSet returns false, so a real pose needs a nonzero value somewhere.
constexpr std::array<Pose, 12> kFlightPoses{{
    MakePose(-1.3f, 0.0f, -0.1f, 3100, 3300, -26600),
    MakePose(-1.3f, 0.0f, -0.1f, 2600, 3400, -26600),
    MakePose(-1.3f, 0.0f, -0.1f, 2150, 3600, -26600),
    MakePose(-1.3f, 0.0f, -0.1f, 1550, 3500, -26600),
    MakePose(-1.3f, 0.0f, -0.1f, 500, 2200, -17000),
    MakePose(-1.3f, 0.0f, -0.1f, 50, 1800, -15000),
    MakePose(-1.3f, 0.0f, -0.1f, -300, 1300, -12000),
    MakePose(-1.3f, 0.0f, -0.1f, -500, 500, -6000),
    MakePose(-1.3f, 0.0f, -0.1f, -600, 150, -3200),
    MakePose(-1.3f, 0.0f, -0.1f, -350, 0, -780),
    MakePose(0.0f, 0.0f, 0.0f, 0, 0, 0),
    MakePose(0.0f, 0.0f, 0.0f, 0, 0, 0),
}};

FPU_SITE(LoadPoseSite, routines::LoadPose, void(const Pose&));
FPU_SITE(PoseIsSetSite, routines::PoseIsSet, bool());
}  // namespace

std::span<const Pose> TumblePoses() { return kTumblePoses; }
std::span<const Pose> FlightPoses() { return kFlightPoses; }

// The index is not checked: it must lie from 0 to table.size() - 1.
void LoadPose(std::span<const Pose> table, int index) { LoadPoseSite(table[static_cast<size_t>(index)]); }
bool PoseIsSet() { return PoseIsSetSite(); }

}  // namespace earthmoon
