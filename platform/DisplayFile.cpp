/*
 * Turns the bytes of the settings file into optional values, one key at a time. Parse hands
 * numbers to WholeNumber with the range for that key, and a value that is refused adds its key to
 * wrongKeys without stopping the others.
 */
#include "platform/DisplayFile.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A whole number from `low` to `high`; a float such as 1280.0 counts when it is whole.
std::optional<int> WholeNumber(const nlohmann::json& v, int low, int high) {
  if (v.is_number_integer()) {
    // Read as signed, an unsigned value above the 64-bit signed range would wrap:
    // 18446744073709551615 would become -1.
    const auto n = v.is_number_unsigned() ? static_cast<long double>(v.get<std::uint64_t>())
                                          : static_cast<long double>(v.get<std::int64_t>());
    if (n < low || n > high) return std::nullopt;
    return static_cast<int>(n);
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // The range test comes first because casting an out-of-range double to int is undefined.
    // 1280.5 casts to 1280, differs, and is refused.
    if (!(d >= low && d <= high) || d != static_cast<double>(static_cast<int>(d))) return std::nullopt;
    return static_cast<int>(d);
  }
  return std::nullopt;
}

}  // namespace

std::optional<DisplayFile> DisplayFile::Parse(std::span<const std::uint8_t> bytes, int qualityLevels) {
  // With exceptions off, malformed text gives a discarded value, which is not an object either.
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  DisplayFile file;
  auto read = [&](const char* key, auto parse) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (!parse(*it)) file.wrongKeys.emplace_back(key);
  };
  read("width", [&](const nlohmann::json& v) { return (file.width = WholeNumber(v, 1, kMaxSide)).has_value(); });
  read("height", [&](const nlohmann::json& v) { return (file.height = WholeNumber(v, 1, kMaxSide)).has_value(); });
  read("fullScreen", [&](const nlohmann::json& v) {
    if (v.is_boolean()) file.fullScreen = v.get<bool>();
    return file.fullScreen.has_value();
  });
  read("qualityLevel", [&](const nlohmann::json& v) {
    // With no quality levels the upper bound is -1, so no number is accepted.
    return (file.qualityLevel = WholeNumber(v, 0, qualityLevels - 1)).has_value();
  });
  return file;
}

}  // namespace engine
