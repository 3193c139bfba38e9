#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/PlayerData.h"
#include "platform/replay/ReplayProbe.h"

// The game's state as recordings and replays see it. The digest is FNV-1a (64 bits) of the
// bytes the save file would hold now with its date left out (set to 0001-01-01); values are
// read by the field names of `catfoster save show`, and "scene" is the active build index.
class GameStateProbe : public engine::ReplayProbe {
 public:
  std::uint64_t Digest() override;
  // Takes the record aside now (for a game under way, as a save takes it); the returned
  // function encodes and hashes it.
  std::function<std::uint64_t()> DigestOfNow() override;
  std::optional<std::string> Value(const std::string& path, std::string* why) override;

  // Whether an expect line may name `path`: "scene", a field of the save, or an array field
  // with an index ("names[1]"). `why` says what is wrong when not.
  static bool IsKnownPath(const std::string& path, std::string* why);
  static std::uint64_t Fnv1a64(std::span<const std::uint8_t> bytes);

 private:
  // The record a save would write now, dated `date`: from the game manager once the game
  // has begun, otherwise the save file as it lies in the data folder (with its own date);
  // none when there is neither.
  static std::optional<PlayerData> State(engine::LocalDateTime date);
};
