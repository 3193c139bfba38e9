/*
 * Builds a save record from separate arguments, cutting or padding the parallel arrays to the
 * count of their group. Roster arrays follow numCats_ and rehome arrays follow numCatsRehomed_, so
 * one index fits a whole group even when the arguments differ in length.
 */
#include "core/PlayerData.h"

#include <algorithm>

namespace {
// A short source leaves value-initialised entries at the end: source {5, 7} with length 3 gives
// {5, 7, 0}, with length 1 gives {5}.
template <class T>
std::vector<T> CopyOf(const std::vector<T>& source, int length) {
  // Clamped before the cast, since -1 as size_t would ask for a huge vector.
  std::vector<T> out(static_cast<std::size_t>(std::max(length, 0)));
  // The second bound stops reads past a short source.
  for (std::size_t i = 0; i < out.size() && i < source.size(); ++i) out[i] = source[i];
  return out;
}
}  // namespace

// The unique cats have no count, so that list is taken whole.
PlayerData::PlayerData(int numCats_, const std::vector<std::string>& names_, const std::vector<int>& catTypes_,
                       const std::vector<int>& firstTraits_, const std::vector<int>& secondTraits_,
                       const std::vector<int>& relationshipValues_, const std::vector<int>& fullnessValues_,
                       const std::vector<int>& entertainmentValues_, const std::vector<bool>& activeStates_,
                       int numNormalCatsFound_, int numSpecialCatsFound_, int numCatsRehomed_,
                       const std::vector<std::string>& rehomedCatNames_, const std::vector<int>& rehomedCatTypes_,
                       const std::vector<std::string>& ownerNames_, const std::vector<int>& ownerIndexes_,
                       const std::vector<int>& availableUniqueCats_, engine::LocalDateTime date_)
    : numCats(numCats_),
      numNormalCatsFound(numNormalCatsFound_),
      numSpecialCatsFound(numSpecialCatsFound_),
      numCatsRehomed(numCatsRehomed_),
      catTypes(CopyOf(catTypes_, numCats_)),
      firstTraits(CopyOf(firstTraits_, numCats_)),
      secondTraits(CopyOf(secondTraits_, numCats_)),
      relationshipValues(CopyOf(relationshipValues_, numCats_)),
      fullnessValues(CopyOf(fullnessValues_, numCats_)),
      entertainmentValues(CopyOf(entertainmentValues_, numCats_)),
      names(CopyOf(names_, numCats_)),
      activeStates(CopyOf(activeStates_, numCats_)),
      rehomedCatNames(CopyOf(rehomedCatNames_, numCatsRehomed_)),
      rehomedCatTypes(CopyOf(rehomedCatTypes_, numCatsRehomed_)),
      ownerNames(CopyOf(ownerNames_, numCatsRehomed_)),
      ownerIndexes(CopyOf(ownerIndexes_, numCatsRehomed_)),
      availableUniqueCats(availableUniqueCats_.begin(), availableUniqueCats_.end()),
      date(date_) {}
