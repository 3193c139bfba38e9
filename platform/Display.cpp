#include "platform/Display.h"

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"

namespace engine {

namespace {
std::unique_ptr<DisplayDriver>& Installed() {
  static std::unique_ptr<DisplayDriver> driver;
  return driver;
}
std::string FilePath() { return Files::PersistentDataPath() + "/display.json"; }
}  // namespace

bool SimulatedDisplay::SetResolution(int width, int height, bool full) {
  if (width <= 0 || height <= 0) return false;
  current = {width, height, current.refreshRate};
  fullScreen = full;
  return true;
}

DisplayDriver& Display::Driver() {
  auto& d = Installed();
  if (!d) d = std::make_unique<SimulatedDisplay>();
  return *d;
}

void Display::SetDriver(std::unique_ptr<DisplayDriver> driver) { Installed() = std::move(driver); }

std::vector<Resolution> Display::resolutions() { return Driver().SupportedResolutions(); }
Resolution Display::currentResolution() { return Driver().CurrentResolution(); }
bool Display::fullScreen() { return Driver().FullScreen(); }

void Display::SetResolution(int width, int height, bool full) {
  if (Driver().SetResolution(width, height, full)) Save();
}

void Display::SetFullScreen(bool full) {
  Driver().SetFullScreen(full);
  Save();
}

void Display::Save() {
  Resolution r = currentResolution();
  nlohmann::json j{{"width", r.width},
                   {"height", r.height},
                   {"fullScreen", fullScreen()},
                   {"qualityLevel", QualitySettings::GetQualityLevel()}};
  std::string text = j.dump(2);
  std::string error;
  if (!Files::WriteAtomically(FilePath(), std::vector<std::uint8_t>(text.begin(), text.end()), &error))
    Log::Warning("Could not write the display settings to " + FilePath() + ": " + error);
}

void Display::RestoreSaved() {
  if (!Files::Exists(FilePath())) return;
  auto bytes = Files::ReadAll(FilePath());
  if (!bytes) return;
  auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
  if (!j.is_object()) return;
  auto integer = [&](const char* key) -> int {
    auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : -1;
  };
  bool full = j.value("fullScreen", false) == true;
  int w = integer("width"), h = integer("height");
  if (w > 0 && h > 0 && w <= 16384 && h <= 16384) Driver().SetResolution(w, h, full);
  else Driver().SetFullScreen(full);
  int quality = integer("qualityLevel");
  if (quality >= 0) QualitySettings::SetQualityLevelWithoutSaving(quality);
}

}  // namespace engine
