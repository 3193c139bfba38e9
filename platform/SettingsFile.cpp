/*
 * Translates between the settings map and its JSON text, dropping unusable entries one by one so
 * that a single bad value does not cost the rest.
 */
#include "platform/SettingsFile.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

std::optional<SettingsFile::Entries> SettingsFile::Parse(std::span<const std::uint8_t> bytes,
                                                         std::vector<std::string>* unusableKeys) {
  // The final false turns parse exceptions off: malformed text yields a discarded value, which the
  // object test then rejects.
  const auto j = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  Entries entries;
  for (const auto& [key, value] : j.items()) {
    if (value.is_null()) continue;  // how an older build wrote a float that was not finite
    bool usable = false;
    if (value.is_number()) {
      const double number = value.get<double>();
      // Checked as a double before narrowing: 1e39 is finite here but beyond float's maximum of
      // about 3.4e38, so its key is reported.
      usable = std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
      if (usable) entries[key] = static_cast<float>(number);
    } else if (value.is_string()) {
      entries[key] = value.get<std::string>();
      usable = true;
    }
    if (!usable && unusableKeys) unusableKeys->push_back(key);
  }
  return entries;
}

std::string SettingsFile::Encode(const Entries& entries) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, value] : entries) {
    if (const auto* f = std::get_if<float>(&value)) {
      j[key] = *f;
    } else {
      j[key] = std::get<std::string>(value);
    }
  }
  return j.dump(2);
}

}  // namespace engine
