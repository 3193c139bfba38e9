/*
 * Turns the state of the game into a 64-bit hash for comparing runs, and into text for single
 * values named by a path. Both start from a PlayerData record, taken from the GameManager when it
 * has one to give and otherwise decoded from the save file. The path "scene" is answered by the
 * engine instead of the record.
 */
#include "app/GameStateProbe.h"

#include <charconv>

#include "app/SavePrinter.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Files.h"

namespace {

struct Path {
  std::string field;
  std::optional<std::size_t> index;
};

// "names[1]" gives the field "names" and index 1; "names" gives no index. None means the brackets
// are malformed.
std::optional<Path> Split(const std::string& path) {
  const std::size_t open = path.find('[');
  if (open == std::string::npos) return Path{path, std::nullopt};
  if (path.back() != ']') return std::nullopt;
  std::size_t index = 0;
  const char* first = path.data() + open + 1;
  const char* last = path.data() + path.size() - 1;
  auto [end, ec] = std::from_chars(first, last, index);
  // The number must fill the brackets exactly: "names[]", "names[1x]" and "names[1][2]" are all
  // refused.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  return Path{path.substr(0, open), index};
}

// A string comes back bare, without JSON quotes. Other values become compact JSON on one line, and
// the replace handler keeps invalid UTF-8 inside them from throwing.
std::string AsText(const nlohmann::ordered_json& v) {
  if (v.is_string()) return v.get<std::string>();
  return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::uint64_t GameStateProbe::Fnv1a64(std::span<const std::uint8_t> bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::uint8_t b : bytes) {
    hash ^= b;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::optional<PlayerData> GameStateProbe::State(engine::LocalDateTime date) {
  if (GameManager* gm = GameManager::Instance())
    if (auto data = gm->CurrentPlayerData(date)) return data;
  // Read only: a broken file is not moved aside from here.
  if (auto bytes = engine::Files::ReadAll(SaveSystem::GetPath())) return SaveSystem::DecodePlayerData(*bytes).data;
  return std::nullopt;
}

std::uint64_t GameStateProbe::Digest() { return DigestOfNow()(); }

std::function<std::uint64_t()> GameStateProbe::DigestOfNow() {
  // A game under way hands over the saved roster's chunks, as a save does: the frame reads
  // again only the cats that changed, and the joining goes with the encoding.
  if (GameManager* gm = GameManager::Instance())
    if (std::optional<ChunkedRecord> record = gm->TakeSaveRecord(engine::LocalDateTime{}))
      return [chunked = std::move(*record)] { return Fnv1a64(SaveSystem::EncodePlayerData(chunked.Joined())); };
  std::optional<PlayerData> state = State(engine::LocalDateTime{});
  // With no bytes to hash, the result is the starting value in Fnv1a64.
  if (!state) return [] { return Fnv1a64({}); };
  // A record read from the save file brings its own date, which would otherwise change the digest.
  state->date = engine::LocalDateTime{};
  return [record = std::move(*state)] { return Fnv1a64(SaveSystem::EncodePlayerData(record)); };
}

bool GameStateProbe::IsKnownPath(const std::string& path, std::string* why) {
  if (path == "scene") return true;
  const std::optional<Path> p = Split(path);
  // A default record is enough to learn the field names and which are lists. Its list lengths say
  // nothing about a real game, so whether an index is in range is left to Value.
  const nlohmann::ordered_json fields = PlayerDataJson(PlayerData{});
  if (!p || !fields.contains(p->field)) {
    *why = "\"" + path + "\" is not a field of the save (see catfoster save show) nor \"scene\"";
    return false;
  }
  if (p->index && !fields[p->field].is_array()) {
    *why = p->field + " is not a list and takes no index";
    return false;
  }
  return true;
}

std::optional<std::string> GameStateProbe::Value(const std::string& path, std::string* why) {
  if (path == "scene") return std::to_string(engine::Engine::Current().ActiveSceneBuildIndex());
  const std::optional<Path> p = Split(path);
  const std::optional<PlayerData> state = State(engine::Clock::Now());
  if (!p || !state) {
    *why = "there is no game yet";
    return std::nullopt;
  }
  const nlohmann::ordered_json j = PlayerDataJson(*state);
  if (!j.contains(p->field)) {
    *why = "there is no field " + p->field;
    return std::nullopt;
  }
  const nlohmann::ordered_json& v = j[p->field];
  if (!p->index) return AsText(v);
  // An index equal to the size is already too far: with 3 entries, "names[2]" is the last that
  // exists.
  if (!v.is_array() || *p->index >= v.size()) {
    *why = path + " does not exist (" + p->field + " has " + std::to_string(v.is_array() ? v.size() : 0) + " entries)";
    return std::nullopt;
  }
  return AsText(v[*p->index]);
}
