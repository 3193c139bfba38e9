#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace engine {

// The settings file's format: one JSON object of floats and strings by key.
class SettingsFile {
 public:
  using Value = std::variant<float, std::string>;
  using Entries = std::map<std::string, Value>;

  // The most a settings file may hold: three volumes and the key rebinds take a few KB.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

  // The entries, or none when the text is not such an object. An entry without a usable
  // value (null, which is how a float that was not finite used to be written, or a number
  // beyond float's range) is left out, and the others are kept.
  static std::optional<Entries> Parse(std::span<const std::uint8_t> bytes);
  // Every float must be finite (the store sees to it), so the text parses back the same.
  static std::string Encode(const Entries& entries);
};

}  // namespace engine
