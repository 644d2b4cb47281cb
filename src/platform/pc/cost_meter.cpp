#include "platform/pc/cost_meter.h"

#include <algorithm>

namespace pc {

Picoseconds ChargedPicoseconds() {
  Picoseconds total = detail::g_settled_picoseconds;
  for (size_t slot = 0; slot < kCostSlotCount; ++slot)
    total += static_cast<Picoseconds>(detail::g_slot_counts[slot]) * detail::g_slot_costs[slot];
  return total;
}

void ClearCostMeter() {
  detail::g_slot_counts.fill(0);
  detail::g_settled_picoseconds = 0;
}

void SetSlotCosts(const std::array<int64_t, kCostSlotCount>& costs) {
  detail::g_settled_picoseconds = ChargedPicoseconds();
  detail::g_slot_counts.fill(0);
  detail::g_slot_costs = costs;
  detail::g_counting = std::any_of(costs.begin(), costs.end(), [](int64_t cost) { return cost != 0; });
}

}  // namespace pc
