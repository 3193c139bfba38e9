/*
 * Raises negative relationship, fullness and entertainment values to zero in place and reports
 * whether anything changed.
 */
#include "core/PlayerDataMend.h"

#include <vector>

namespace {

bool RaiseToZero(std::vector<std::int32_t>& stats) {
  bool changed = false;
  for (std::int32_t& stat : stats) {
    if (stat >= 0) continue;
    stat = 0;
    changed = true;
  }
  return changed;
}

}  // namespace

bool PlayerDataMend::Apply(PlayerData& data) {
  bool changed = RaiseToZero(data.relationshipValues);
  // Unlike ||, |= still runs the call when changed is already true.
  changed |= RaiseToZero(data.fullnessValues);
  changed |= RaiseToZero(data.entertainmentValues);
  return changed;
}
