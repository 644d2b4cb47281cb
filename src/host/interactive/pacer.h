#pragma once
// Keeps real time in step with the virtual clock of a period machine, so
// that the program runs at the speed of the machine modelled. Both clocks
// are read in nanoseconds; the anchor is a pair of readings of the same
// moment, from which the pacer maps one clock onto the other.
#include <cstdint>

#include "host/interactive/video_frames.h"

namespace host {

class Pacer {
 public:
  // Behind by more than three video frames (a stall of this computer), the
  // lost time is given up, not caught up.
  static constexpr int64_t kMaxLagNs = 3 * kVideoFrameNs;
  static_assert(kMaxLagNs > kVideoFrameNs, "a poll woken a little after its frame began gives no time up");

  // From now on `virtual_ns` and `real_ns` are the same moment.
  void Anchor(int64_t virtual_ns, int64_t real_ns);
  // Forgets the anchor; the next pacing call anchors afresh.
  void Release() { anchored_ = false; }
  bool Anchored() const { return anchored_; }
  // `real_ns` of real time did not count (the PC was paused): the mapping
  // moves on by it, so the lead or lag it had is kept.
  void Postpone(int64_t real_ns) { real_anchor_ += real_ns; }

  // The real nanoseconds to sleep, read at `real_ns`, until the virtual
  // moment `virtual_ns` is due; 0 when it is. Falling behind by more than
  // kMaxLagNs re-anchors.
  int64_t SleepBefore(int64_t virtual_ns, int64_t real_ns);
  // At a keyboard poll: once the virtual moment falls in a later video frame
  // than real time, the sleep until that frame begins; else 0. The program
  // works through a frame's modelled time in one go, sleeps once a frame
  // and never leads by a frame or more.
  int64_t SleepAtPoll(int64_t virtual_ns, int64_t real_ns);

  // The virtual moment of a real one, and back; only while anchored.
  int64_t VirtualAt(int64_t real_ns) const { return virtual_anchor_ + (real_ns - real_anchor_); }
  int64_t RealAt(int64_t virtual_ns) const { return real_anchor_ + (virtual_ns - virtual_anchor_); }

 private:
  // How far the virtual clock is ahead of real time; negative when behind.
  int64_t Lead(int64_t virtual_ns, int64_t real_ns);

  bool anchored_ = false;
  int64_t virtual_anchor_ = 0, real_anchor_ = 0;
};

}  // namespace host
