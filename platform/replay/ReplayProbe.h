#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// What a recording and a replay read from the game's state: a digest of it, and values by
// the field names a script's expect lines use.
class ReplayProbe {
 public:
  virtual ~ReplayProbe() = default;
  virtual std::uint64_t Digest() = 0;
  // The value at `path` as text, or none with `why` set when there is no such value now.
  virtual std::optional<std::string> Value(const std::string& path, std::string* why) = 0;
};

}  // namespace engine
