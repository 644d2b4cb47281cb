#include "host/interactive/pacer.h"

namespace host {

void Pacer::Anchor(int64_t virtual_ns, int64_t real_ns) {
  virtual_anchor_ = virtual_ns;
  real_anchor_ = real_ns;
  anchored_ = true;
}

int64_t Pacer::Lead(int64_t virtual_ns, int64_t real_ns) {
  if (!anchored_) Anchor(virtual_ns, real_ns);
  const int64_t lead = RealAt(virtual_ns) - real_ns;
  if (lead >= -kMaxLagNs) return lead;
  Anchor(virtual_ns, real_ns);
  return 0;
}

int64_t Pacer::SleepBefore(int64_t virtual_ns, int64_t real_ns) {
  const int64_t lead = Lead(virtual_ns, real_ns);
  return lead > 0 ? lead : 0;
}

int64_t Pacer::SleepAtPoll(int64_t virtual_ns, int64_t real_ns) {
  const int64_t frame = VideoFrameStart(real_ns + Lead(virtual_ns, real_ns));
  return frame > real_ns ? frame - real_ns : 0;
}

}  // namespace host
