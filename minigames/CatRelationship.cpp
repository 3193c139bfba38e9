/*
 * Moves the relationship up or down within its range, announces it, then updates the indicator.
 * relationsChanged fires even when the clamp leaves the value as it was.
 */
#include "minigames/CatRelationship.h"

#include <algorithm>

namespace {
// The sum in 64 bits, so authored amounts near the integer limits cannot overflow.
int ClampedSum(int value, long long change, int maximum) {
  return static_cast<int>(std::clamp<long long>(value + change, 0, std::max(0, maximum)));
}
}  // namespace

void CatRelationship::IncreaseRelations() {
  _currentRelations = ClampedSum(_currentRelations, increaseRelationsAmount, maxCatRelationship);
  relationsChanged.Invoke();
  // The clamp lands exactly on the maximum, so equality suffices: 95 plus 8 becomes 100.
  if (_currentRelations == maxCatRelationship && maxRelationshipIndicator) maxRelationshipIndicator->SetActive(true);
}

void CatRelationship::DecreaseRelations() {
  // Widened before the negation, since the lowest int has no positive counterpart.
  _currentRelations = ClampedSum(_currentRelations, -static_cast<long long>(decreaseRelationsAmount), maxCatRelationship);
  relationsChanged.Invoke();
  if (maxRelationshipIndicator && maxRelationshipIndicator->activeSelf()) maxRelationshipIndicator->SetActive(false);
}
