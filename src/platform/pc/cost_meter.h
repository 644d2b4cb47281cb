#pragma once
// The cost meter of the virtual PC. On a period machine every piece of work
// adds what it costs that machine, in picoseconds, and the clock counts the
// sum; on today's machine every cost is zero and the clock runs in real time.
// Integer only: the emulated floating-point sources charge through it too.
//
// The meter counts how often each cost slot was charged and multiplies by the
// costs only when it is read: a charge adds a constant to its own count, so
// the charges of a loop are a few independent additions the compiler folds.
// It counts only on a period machine: on today's computer a charge is a test
// of a flag that the compiler takes out of loops, which then run as they
// would without any.
#include <array>
#include <cstdint>

#include "platform/pc/work.h"

namespace pc {

// Wide enough for centuries of modelled time: 2^63 picoseconds are only 106
// days.
using Picoseconds = __int128;

namespace detail {
// The machine in force's cost of each slot (work.h), in picoseconds.
inline std::array<int64_t, kCostSlotCount> g_slot_costs{};
// How often each slot was charged since the costs last changed, and what was
// charged before that.
inline std::array<int64_t, kCostSlotCount> g_slot_counts{};
inline Picoseconds g_settled_picoseconds = 0;
// Whether charges count: on a period machine, and there not inside a piece of
// work charged as a whole, whose parts are not charged on their own.
inline bool g_counting = false;
// 1 while charges count, else 0. The emulated path adds it instead of testing
// the flag: between the emulator's calls every charge must read the flag
// again, and there an addition costs less than a branch.
inline int64_t g_count_step = 0;

inline void ChargeSlot(size_t slot, int64_t times = 1) {
  if (g_counting) g_slot_counts[slot] += times;
}
}  // namespace detail

inline void Charge(Work work) { detail::ChargeSlot(CostSlot(work)); }
inline void Charge(Work work, int64_t times) { detail::ChargeSlot(CostSlot(work), times); }
// The words a string instruction moves or fills for `bytes` bytes, a word at a time.
inline void ChargeWordsOf(Work work, int64_t bytes) { Charge(work, (bytes + 1) / 2); }
inline void Charge(FloatPath path, FloatWork work) {
  if (path == FloatPath::kEmulator) detail::g_slot_counts[CostSlot(path, work)] += detail::g_count_step;
  else detail::ChargeSlot(CostSlot(path, work));
}

// Everything charged since the meter was cleared.
Picoseconds ChargedPicoseconds();
void ClearCostMeter();
// From now on each slot costs what `costs` say, and charges count unless every
// cost is zero; what was charged stays as it was.
void SetSlotCosts(const std::array<int64_t, kCostSlotCount>& costs);

inline int64_t CostPicoseconds(Work work) { return detail::g_slot_costs[CostSlot(work)]; }
inline int64_t CostPicoseconds(FloatPath path, FloatWork work) {
  return detail::g_slot_costs[CostSlot(path, work)];
}

// Charges `work` alone for everything done in its scope: a library function
// is charged as the period run-time ran it, whatever our own implementation
// does inside.
class ChargeAsWhole {
 public:
  ChargeAsWhole(FloatPath path, FloatWork work) : slot_(CostSlot(path, work)), counting_(detail::g_counting) {
    detail::g_counting = false;
    detail::g_count_step = 0;
  }
  ~ChargeAsWhole() {
    detail::g_counting = counting_;
    detail::g_count_step = counting_;
    detail::ChargeSlot(slot_);
  }
  ChargeAsWhole(const ChargeAsWhole&) = delete;
  ChargeAsWhole& operator=(const ChargeAsWhole&) = delete;

 private:
  size_t slot_;
  bool counting_;
};

}  // namespace pc
