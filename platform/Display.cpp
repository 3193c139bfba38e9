/*
 * Applies the player's display choices through the installed driver and keeps them in a JSON file.
 * The setters go to the driver first and then Save, which reads the size and full-screen flag back
 * from the driver, so the file holds what took effect. RestoreSaved goes the other way: read,
 * parse, fit the size, then apply. The driver is one process-wide pointer, filled with a
 * SimulatedDisplay when it is empty.
 */
#include "platform/Display.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/DisplayFile.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/QualitySettings.h"

namespace engine {

namespace {
std::unique_ptr<DisplayDriver>& Installed() {
  static std::unique_ptr<DisplayDriver> driver;
  return driver;
}
}  // namespace

std::string Display::FilePath() { return Files::PersistentDataPath() + "/display.json"; }

bool SimulatedDisplay::SetResolution(int width, int height, bool full) {
  if (width <= 0 || height <= 0) return false;
  current = {width, height, current.refreshRate};
  fullScreen = full;
  return true;
}

DisplayDriver& Display::Driver() {
  auto& d = Installed();
  // Also covers SetDriver with a null pointer: the next call that needs a driver makes a fresh
  // simulated one, with its default size.
  if (!d) d = std::make_unique<SimulatedDisplay>();
  return *d;
}

void Display::SetDriver(std::unique_ptr<DisplayDriver> driver) { Installed() = std::move(driver); }

std::vector<Resolution> Display::resolutions() { return Driver().SupportedResolutions(); }
Resolution Display::currentResolution() { return Driver().CurrentResolution(); }
bool Display::fullScreen() { return Driver().FullScreen(); }

void Display::SetResolution(int width, int height, bool full) {
  // A size the driver refuses leaves the file as it was.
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

Resolution Display::Fitted(int width, int height) {
  // The largest mode the display offers is the most it can show; below the minimum the
  // settings page could not be reached to undo it.
  int maxW = 0, maxH = 0;
  // Width and height are maximised separately, so the two limits may come from different modes.
  for (const Resolution& r : resolutions()) {
    maxW = std::max(maxW, r.width);
    maxH = std::max(maxH, r.height);
  }
  width = std::max(width, kMinWidth);
  height = std::max(height, kMinHeight);
  // With modes up to 1920 x 1080, 300 x 5000 becomes 640 x 1080. When no modes are reported, or
  // the largest is below the minimum, the upper limit is skipped and the minimum wins.
  if (maxW >= kMinWidth) width = std::min(width, maxW);
  if (maxH >= kMinHeight) height = std::min(height, maxH);
  return {width, height, 0};
}

void Display::RestoreSaved() {
  if (!Files::Exists(FilePath())) return;
  std::string error;
  auto bytes = Files::ReadAll(FilePath(), DisplayFile::kMaxBytes, &error);
  if (!bytes) {
    Log::Warning("Display settings " + FilePath() + " " + error + "; using the defaults");
    return;
  }
  const int levels = static_cast<int>(QualitySettings::names().size());
  std::optional<DisplayFile> file = DisplayFile::Parse(*bytes, levels);
  if (!file) {
    auto aside = Files::KeepAside(FilePath());
    Log::Warning("Display settings " + FilePath() + " are not a JSON object; using the defaults" +
                 (aside ? ", kept the old file as " + *aside : ""));
    return;
  }
  for (const std::string& key : file->wrongKeys)
    Log::Warning("Display settings: \"" + key + "\" has no usable value; using its default");
  const bool full = file->fullScreen.value_or(false);
  // A size needs both sides; with one missing or unusable, the window keeps its size and just the
  // full-screen flag is applied.
  if (file->width && file->height) {
    const Resolution r = Fitted(*file->width, *file->height);
    if (r.width != *file->width || r.height != *file->height)
      Log::Warning("Display settings: " + std::to_string(*file->width) + " x " + std::to_string(*file->height) +
                   " cannot be shown here; using " + std::to_string(r.width) + " x " + std::to_string(r.height));
    // Goes straight to the driver, because Display::SetResolution would Save at once and overwrite
    // the stored quality level before it is applied below.
    Driver().SetResolution(r.width, r.height, full);
  } else {
    Driver().SetFullScreen(full);
  }
  if (file->qualityLevel) QualitySettings::SetQualityLevelWithoutSaving(*file->qualityLevel);
}

}  // namespace engine
