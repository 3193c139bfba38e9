#pragma once
#include <map>
#include <string>

#include "platform/SettingsFile.h"

namespace engine {

// The settings store: floats and strings by key, kept in "settings.json" in the persistent
// data folder. Every change is written at once, crash-safely. An unreadable file gives the
// defaults and is kept aside under a dated name rather than overwritten.
class Settings {
 public:
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  // An infinity is stored as the largest float of its sign; a NaN is refused (one log line)
  // and the key keeps its value, so the file always reads back.
  static void SetFloat(const std::string& key, float value);
  // Changes the value in memory only; the next Save (or any saving change) writes it.
  // True when the stored value changed.
  static bool SetFloatUnsaved(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void Save();
  // Forgets what was read, so the next access reads the file again (a new data folder).
  static void Reload();
  static std::string FilePath();

 private:
  using Value = SettingsFile::Value;
  static std::map<std::string, Value>& Store();
  static void EnsureLoaded();
};

}  // namespace engine
