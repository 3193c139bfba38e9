#include "app/SavePrinter.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>

#include "content/GameVersion.h"
#include "core/SaveSystem.h"
#include "platform/Files.h"

nlohmann::ordered_json PlayerDataJson(const PlayerData& d) {
  nlohmann::ordered_json j;
  j["numCats"] = d.numCats;
  j["numNormalCatsFound"] = d.numNormalCatsFound;
  j["numSpecialCatsFound"] = d.numSpecialCatsFound;
  j["numCatsRehomed"] = d.numCatsRehomed;
  j["catTypes"] = d.catTypes;
  j["firstTraits"] = d.firstTraits;
  j["secondTraits"] = d.secondTraits;
  j["relationshipValues"] = d.relationshipValues;
  j["fullnessValues"] = d.fullnessValues;
  j["entertainmentValues"] = d.entertainmentValues;
  j["names"] = d.names;
  j["activeStates"] = d.activeStates;
  j["rehomedCatNames"] = d.rehomedCatNames;
  j["rehomedCatTypes"] = d.rehomedCatTypes;
  j["ownerNames"] = d.ownerNames;
  j["ownerIndexes"] = d.ownerIndexes;
  j["availableUniqueCats"] = d.availableUniqueCats;
  j["date"] = d.date.ToIso8601();
  return j;
}

int RunSaveShow(const std::string& file, std::ostream& out, std::ostream& err) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
    err << file << ": no such file\n";
    return 1;
  }
  std::string error;
  auto bytes = engine::Files::ReadAll(file, SaveSystem::kMaxFileBytes, &error);
  if (!bytes) {
    err << file << ": " << error << "\n";
    return 1;
  }
  DecodedPlayerData decoded = SaveSystem::DecodePlayerData(*bytes);
  if (!decoded.data) {
    err << file << ": not a usable save file: " << decoded.error << "\n";
    return 1;
  }
  // The version that read the file leads, as a field of its own, so the output stays one
  // JSON object whose other fields are the save's.
  nlohmann::ordered_json j;
  j["catfosterVersion"] = GameVersion();
  j.update(PlayerDataJson(*decoded.data));
  // Names were made valid UTF-8 when read; replacing is a second guard, never a throw.
  out << j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  return 0;
}
