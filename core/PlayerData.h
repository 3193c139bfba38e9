#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Clock.h"

// The save record: everything that outlives the app, in the field order of the save file.
// Roster arrays are parallel (entry i is the i-th cat of the roster); rehome arrays are
// parallel too, oldest rehoming first.
class PlayerData {
 public:
  std::int32_t numCats = 0;
  std::int32_t numNormalCatsFound = 0;
  std::int32_t numSpecialCatsFound = 0;
  std::int32_t numCatsRehomed = 0;
  std::vector<std::int32_t> catTypes;
  std::vector<std::int32_t> firstTraits;
  std::vector<std::int32_t> secondTraits;
  std::vector<std::int32_t> relationshipValues;
  std::vector<std::int32_t> fullnessValues;
  std::vector<std::int32_t> entertainmentValues;
  std::vector<std::string> names;
  std::vector<bool> activeStates;
  std::vector<std::string> rehomedCatNames;
  std::vector<std::int32_t> rehomedCatTypes;
  std::vector<std::string> ownerNames;
  std::vector<std::int32_t> ownerIndexes;
  std::vector<std::int32_t> availableUniqueCats;
  engine::LocalDateTime date;

  PlayerData() = default;
  // Stores copies: roster arrays of length numCats, rehome arrays of length numCatsRehomed,
  // filled element by element from the arguments.
  PlayerData(int numCats, const std::vector<std::string>& names, const std::vector<int>& catTypes,
             const std::vector<int>& firstTraits, const std::vector<int>& secondTraits,
             const std::vector<int>& relationshipValues, const std::vector<int>& fullnessValues,
             const std::vector<int>& entertainmentValues, const std::vector<bool>& activeStates,
             int numNormalCatsFound, int numSpecialCatsFound, int numCatsRehomed,
             const std::vector<std::string>& rehomedCatNames, const std::vector<int>& rehomedCatTypes,
             const std::vector<std::string>& ownerNames, const std::vector<int>& ownerIndexes,
             const std::vector<int>& availableUniqueCats, engine::LocalDateTime date);

  bool operator==(const PlayerData&) const = default;
};
