#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/PlayerData.h"
#include "core/ChunkedRecord.h"
#include "platform/Clock.h"

// What DecodePlayerData makes of a save file's bytes: the record, or why there is none.
struct DecodedPlayerData {
  std::optional<PlayerData> data;
  std::string error;
  // When an array holds more entries than its count says (the record keeps the first ones):
  // which one, for the log.
  std::string surplus;
};

// The save file: one PlayerData object graph in the MS-NRBF record format at GetPath().
//
// Saving writes a new file beside the old one and renames it over, so the old save stays
// whole until the new one is complete. Loading checks the whole record before answering it:
// a file that cannot be read, or whose values would make the game index out of range, gives
// none, and is kept aside under a dated name instead of being overwritten by the next save.
// A file whose arrays hold more entries than its counts loads as the counts say, and a copy
// of it is kept beside it before the next save drops the rest. A file that must be kept but
// cannot be is never written over while the game runs. Each of those cases writes one log
// line; nothing else on these paths logs.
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

  // Writes `data` as the save, at once or, while writes run in the background, on the save
  // writer's thread (the caller keeps only the checks). Answers false, leaving any earlier
  // save untouched, when the record is one LoadPlayerData would refuse or the save must not
  // be written over; a write that fails in the background is logged once it is known (see
  // ReportFinishedSaves), as one that fails at once is logged here.
  static bool SaveRecord(PlayerData data);
  // The same for a record whose roster comes in chunks. While writes run in the background,
  // the frame only hands the chunks over: joining them, the checks, the encoding and the write
  // all run on the save writer's thread, and a record the loader would refuse is logged from
  // there, as a failed write is.
  static bool SaveRecord(ChunkedRecord record);

  // Whether SaveRecord writes on a thread of its own. Off by default: headless runs, replays
  // and tests read the file right after a save and find it written. A window turns it on,
  // so that a save of a large roster costs its frame only the record. Turning it off waits
  // for the saves on their way.
  static void SetWritesInBackground(bool background);
  // Returns once every save made so far is on disk (or has failed, and been logged). The
  // quit save waits here before the app ends.
  static void WaitForSaves();
  // Logs the background saves that failed since the last call; called once a frame.
  static void ReportFinishedSaves();

  // The saved record, or none when there is no save or it cannot be used. The record comes
  // mended for play (see PlayerDataMend).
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

  // The most a save file may hold. A roster of 100,000 cats with as many rehomings takes
  // under 9 MB; the bound leaves room for seven times that while keeping what a damaged or
  // hostile file can make the game allocate small. A larger file counts as unreadable.
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

 private:
  // A save the last load had to keep but could not: no save replaces it in this run.
  static inline std::string keepUntouchedPath_;
  static inline bool writesInBackground_ = false;
  // The record's checks: false, with a log line, when it must not be written.
  static bool MayWrite(const PlayerData& data, const std::string& path);
  // Why a record must not be written over the save at `path`, or none.
  static std::optional<std::string> Refusal(const PlayerData& data, const std::string& path);
};
