/*
 * Keeps the settings in one in-memory map, filled from the JSON file on first use and written back
 * whole. Reads and changes first go through EnsureLoaded, which loads once until Reload clears the
 * flag. SetFloat, SetString and a deletion that removed something save at once, while
 * SetFloatUnsaved leaves the writing to a later Save. A key holding the other type reads as the
 * default.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SettingsFile.h"

namespace engine {

namespace {
bool g_loaded = false;
}

std::map<std::string, Settings::Value>& Settings::Store() {
  static std::map<std::string, Value> store;
  return store;
}

std::string Settings::FilePath() { return Files::PersistentDataPath() + "/settings.json"; }

// Changes made with SetFloatUnsaved and not yet saved are dropped here too.
void Settings::Reload() {
  Store().clear();
  g_loaded = false;
}

void Settings::EnsureLoaded() {
  if (g_loaded) return;
  // Set before the file is looked at, so a missing or unreadable file is tried and reported once,
  // not on every access.
  g_loaded = true;
  Store().clear();
  const std::string path = FilePath();
  if (!Files::Exists(path)) return;
  auto bytes = Files::ReadAll(path, SettingsFile::kMaxBytes);
  std::optional<SettingsFile::Entries> entries;
  std::vector<std::string> unusable;
  if (bytes) entries = SettingsFile::Parse(*bytes, &unusable);
  // Still empty both when no bytes came back and when the text was not a JSON object; the two
  // cases share the fallback below.
  if (entries) {
    Store() = std::move(*entries);
    for (const std::string& key : unusable)
      Log::Warning("Settings: \"" + key + "\" in " + path + " has no usable value; using its default");
  } else {
    auto aside = Files::KeepAside(path);
    Log::Warning("Settings file " + path + " is unreadable; using defaults" +
                 (aside ? ", kept the old file as " + *aside : ""));
  }
}

float Settings::GetFloat(const std::string& key, float defaultValue) {
  EnsureLoaded();
  auto it = Store().find(key);
  if (it == Store().end()) return defaultValue;
  if (auto f = std::get_if<float>(&it->second)) return *f;
  return defaultValue;
}

bool Settings::SetFloatUnsaved(const std::string& key, float value) {
  EnsureLoaded();
  // The same rule as SetFloat: only finite numbers reach the file.
  if (std::isnan(value)) {
    Log::Warning("Settings: refused a value for \"" + key + "\" that is not a number");
    return false;
  }
  // Clamping comes before the comparison, so setting infinity twice finds the largest float
  // already stored and reports no change the second time.
  value = std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
  auto it = Store().find(key);
  if (it != Store().end())
    if (auto f = std::get_if<float>(&it->second); f && *f == value) return false;
  // Reached for a missing key, a different number, or a key that held a string, which the float
  // replaces.
  Store()[key] = value;
  return true;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) {
  EnsureLoaded();
  auto it = Store().find(key);
  if (it == Store().end()) return defaultValue;
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  return defaultValue;
}

void Settings::SetFloat(const std::string& key, float value) {
  EnsureLoaded();
  // The file holds only finite numbers (JSON has no others): an infinity is kept as the
  // largest float of its sign, and a value that is not a number leaves the key as it was.
  if (std::isnan(value)) {
    Log::Warning("Settings: refused a value for \"" + key + "\" that is not a number");
    return;
  }
  Store()[key] = std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
  Save();
}

void Settings::SetString(const std::string& key, const std::string& value) {
  EnsureLoaded();
  Store()[key] = value;
  Save();
}

bool Settings::HasKey(const std::string& key) {
  EnsureLoaded();
  return Store().count(key) != 0;
}

void Settings::DeleteKey(const std::string& key) {
  EnsureLoaded();
  if (Store().erase(key)) Save();
}

void Settings::Save() {
  // Without this, a Save made before any read would write an empty map over the existing file.
  EnsureLoaded();
  std::string text = SettingsFile::Encode(Store());
  std::string error;
  Files::CreateDirectories(Files::PersistentDataPath());
  if (!Files::WriteAtomically(FilePath(), std::vector<std::uint8_t>(text.begin(), text.end()), &error))
    Log::Warning("Could not write settings to " + FilePath() + ": " + error);
}

}  // namespace engine
