#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The settings file's format: one JSON object of floats and strings by key.
class SettingsFile {
 public:
  using Value = std::variant<float, std::string>;
  using Entries = std::map<std::string, Value>;

  // The most a settings file may hold: three volumes and the key rebinds take a few KB.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

  // The entries, or none when the text is not a JSON object. An entry without a usable
  // value is left out and the others are kept: null (how a float that was not finite used
  // to be written) quietly; a number beyond float's range, a flag, a list or an object with
  // its key added to `unusableKeys`.
  static std::optional<Entries> Parse(std::span<const std::uint8_t> bytes,
                                      std::vector<std::string>* unusableKeys = nullptr);
  // Every float must be finite (the store sees to it), so the text parses back the same.
  static std::string Encode(const Entries& entries);
};

}  // namespace engine
