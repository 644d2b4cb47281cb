#pragma once
// The cost meter of the virtual PC. On a period machine every piece of work
// adds what it costs that machine, in picoseconds, and the clock counts the
// sum; on today's machine every cost is zero and the clock runs in real time.
// Integer only: the emulated floating-point sources charge through it too.
//
// The meter counts how often each cost slot was charged and multiplies by the
// costs only when it is read: a charge adds a constant to its own count, so
// the charges of a loop are a few independent additions the compiler folds.
// Integer work counts only on a period machine: on today's computer its
// charge is a test of a flag. Floating-point work is charged only by the
// metered instantiations of the floating-point routines, which the call
// sites run on a period machine alone (platform/fpu/policy.h); today's
// computer runs unmetered ones, which hold no trace of the meter.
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
// Whether charges count: on a period machine.
inline bool g_counting = false;

inline void ChargeSlot(size_t slot, int64_t times = 1) {
  if (g_counting) g_slot_counts[slot] += times;
}
}  // namespace detail

inline void Charge(Work work) { detail::ChargeSlot(CostSlot(work)); }
inline void Charge(Work work, int64_t times) { detail::ChargeSlot(CostSlot(work), times); }
// The words a string instruction moves or fills for `bytes` bytes, a word at a time.
inline void ChargeWordsOf(Work work, int64_t bytes) { Charge(work, (bytes + 1) / 2); }
// Counted on today's computer too, at no cost: only metered instantiations,
// which the sites run on period machines, charge floating-point work.
inline void Charge(FloatPath path, FloatWork work) { ++detail::g_slot_counts[CostSlot(path, work)]; }

// Whether a period machine is in force, so that work must be charged.
inline bool Metered() { return detail::g_counting; }

// The meters of a run of charges decided once (WithMeter): Meter counts
// them, NoMeter, for today's computer, has nothing to count.
struct Meter {
  static void Charge(Work work, int64_t times = 1) { detail::g_slot_counts[CostSlot(work)] += times; }
};
struct NoMeter {
  static void Charge(Work, int64_t = 1) {}
};

// body(Meter{}) while a period machine is in force, else body(NoMeter{}):
// code written once over the meter, without a test inside.
template <class Body>
decltype(auto) WithMeter(Body&& body) {
  if (Metered()) return body(Meter{});
  return body(NoMeter{});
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

}  // namespace pc
