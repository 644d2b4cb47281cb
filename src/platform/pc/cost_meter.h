#pragma once
// The cost meter of the virtual PC. On a period machine every piece of work
// adds what it costs that machine, in picoseconds, and the clock counts the
// sum; on today's machine every cost is zero and the clock runs in real time.
// Integer only: the emulated floating-point sources charge through it too.
#include <array>
#include <cstdint>

#include "platform/pc/work.h"

namespace pc {

namespace detail {
// The machine in force's cost of each slot (work.h), in picoseconds.
inline std::array<int64_t, kCostSlotCount> g_slot_costs{};
// Everything charged since the machine was reset.
inline int64_t g_charged_picoseconds = 0;
}  // namespace detail

inline void Charge(Work work) { detail::g_charged_picoseconds += detail::g_slot_costs[CostSlot(work)]; }
inline void Charge(Work work, int64_t times) {
  detail::g_charged_picoseconds += detail::g_slot_costs[CostSlot(work)] * times;
}
inline void Charge(FloatPath path, FloatWork work) {
  detail::g_charged_picoseconds += detail::g_slot_costs[CostSlot(path, work)];
}

inline int64_t ChargedPicoseconds() { return detail::g_charged_picoseconds; }
inline int64_t CostPicoseconds(Work work) { return detail::g_slot_costs[CostSlot(work)]; }
inline int64_t CostPicoseconds(FloatPath path, FloatWork work) {
  return detail::g_slot_costs[CostSlot(path, work)];
}

// Charges `work` alone for everything done in its scope: a library function
// is charged as the period run-time ran it, whatever our own implementation
// does inside.
class ChargeAsWhole {
 public:
  ChargeAsWhole(FloatPath path, FloatWork work)
      : before_(detail::g_charged_picoseconds), cost_(detail::g_slot_costs[CostSlot(path, work)]) {}
  ~ChargeAsWhole() { detail::g_charged_picoseconds = before_ + cost_; }
  ChargeAsWhole(const ChargeAsWhole&) = delete;
  ChargeAsWhole& operator=(const ChargeAsWhole&) = delete;

 private:
  int64_t before_;
  int64_t cost_;
};

}  // namespace pc
