#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// What a recording and a replay read from the game's state: a digest of it, and values by
// the field names a script's expect lines use.
class ReplayProbe {
 public:
  virtual ~ReplayProbe() = default;
  virtual std::uint64_t Digest() = 0;
  // The digest of the state as it is now, worked out whenever the returned function is
  // called, on any thread: it answers what Digest() answers now. A probe that can take the
  // state aside cheaply leaves the rest of the work for later; by default it is done at once.
  virtual std::function<std::uint64_t()> DigestOfNow() {
    return [digest = Digest()] { return digest; };
  }
  // The value at `path` as text, or none with `why` set when there is no such value now.
  virtual std::optional<std::string> Value(const std::string& path, std::string* why) = 0;
};

}  // namespace engine
