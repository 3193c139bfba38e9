#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "platform/Clock.h"

// What DecodePlayerData makes of a save file's bytes: the record, or why there is none.
struct DecodedPlayerData {
  std::optional<PlayerData> data;
  std::string error;
};

// The save file: one PlayerData object graph in the MS-NRBF record format at GetPath().
//
// Saving writes a new file beside the old one and renames it over, so the old save stays
// whole until the new one is complete. Loading checks the whole record before answering it:
// a file that cannot be read, or whose values would make the game index out of range, gives
// none, and is kept aside under a dated name instead of being overwritten by the next save.
// Each of those failures writes one log line; nothing else on these paths logs.
class SaveSystem {
 public:
  SaveSystem() = delete;

  // Builds a PlayerData from the arguments (see its constructor) and writes it. Answers
  // false, leaving any earlier save untouched, when the file cannot be written or the record
  // is one LoadPlayerData would refuse.
  static bool SavePlayerData(int numCats, const std::vector<std::string>& names, const std::vector<int>& catTypes,
                             const std::vector<int>& firstTraits, const std::vector<int>& secondTraits,
                             const std::vector<int>& relationshipValues, const std::vector<int>& fullnessValues,
                             const std::vector<int>& entertainmentValues, const std::vector<bool>& activeStates,
                             int numNormalCatsFound, int numSpecialCatsFound, int numCatsRehomed,
                             const std::vector<std::string>& rehomedCatNames, const std::vector<int>& rehomedCatTypes,
                             const std::vector<std::string>& ownerNames, const std::vector<int>& ownerIndexes,
                             const std::vector<int>& availableUniqueCats, engine::LocalDateTime date);

  // The saved record, or none when there is no save or it cannot be used.
  static std::optional<PlayerData> LoadPlayerData();
  static void DeletePlayerData();
  static bool DoesSaveDataExist();
  // The persistent data folder followed by "/playerdata.cats".
  static std::string GetPath();

  // The file's bytes for a record, and back. Decoding accepts any well-formed stream whose
  // root object is of class "PlayerData", whatever its library name, member order or member
  // typing; arrays may be longer than their counts (the first entries count).
  static std::vector<std::uint8_t> EncodePlayerData(const PlayerData& data);
  static DecodedPlayerData DecodePlayerData(std::span<const std::uint8_t> bytes);

  // Why the game could not use this record (a negative count, an array shorter than its count,
  // a cat kind or trait outside its enumeration, a negative owner index, a date out of range),
  // or none when it is sound.
  static std::optional<std::string> FindFault(const PlayerData& data);
};
