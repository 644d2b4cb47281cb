#pragma once
// Keeps real time in step with the virtual clock of a period machine, so
// that the program runs at the speed of the machine modelled. Both clocks
// are read in nanoseconds; the anchor is a pair of readings of the same
// moment, from which the pacer maps one clock onto the other.
#include <cstdint>

namespace host {

class Pacer {
 public:
  // A video frame of the monitor, 60 a second.
  static constexpr int64_t kFrameNs = 16'666'667;
  // A poll sleeps only once the virtual clock leads by more than a frame,
  // and then until it is a frame behind: the program works through the
  // next frame's time before it sleeps again, one sleep every two frames.
  static constexpr int64_t kPollLeadNs = kFrameNs;
  static constexpr int64_t kPollLagNs = kFrameNs;
  // Behind by more than three frames (a stall of this computer), the lost
  // time is given up, not caught up.
  static constexpr int64_t kMaxLagNs = 3 * kFrameNs;

  // From now on `virtual_ns` and `real_ns` are the same moment.
  void Anchor(int64_t virtual_ns, int64_t real_ns);
  // Forgets the anchor; the next pacing call anchors afresh.
  void Release() { anchored_ = false; }
  bool Anchored() const { return anchored_; }

  // The real nanoseconds to sleep, read at `real_ns`, until the virtual
  // moment `virtual_ns` is due; 0 when it is. Falling behind by more than
  // kMaxLagNs re-anchors.
  int64_t SleepBefore(int64_t virtual_ns, int64_t real_ns);
  // At a keyboard poll: 0 while the lead is within kPollLeadNs, else the
  // sleep until the virtual clock is kPollLagNs behind.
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
