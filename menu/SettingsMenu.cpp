/*
 * Moves settings between the page's controls and the engine's display, quality, mixer and settings
 * store. Start fills the resolution list and then applies the stored volumes to both sliders and
 * mixer. A volume change goes through SetVolume, which plays it at once and marks the file write
 * as pending. Update makes that write once no slider is held, and disabling, pausing or quitting
 * makes it without waiting.
 */
#include "menu/SettingsMenu.h"

#include <algorithm>

#include "platform/QualitySettings.h"
#include "platform/Settings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

namespace MenuAsset {

void SettingsMenu::Start() {
  SetupResolutionSettings();
  SetupAudio();
}

// Start can run again at any time, since it replaces the dropdown's options and sets the controls
// without notifying.
void SettingsMenu::ShowCurrentSettings() { Start(); }

void SettingsMenu::SetupResolutionSettings() {
  resolutions = engine::Display::resolutions();
  engine::ui::Dropdown* dropdown =
      defaultResolutionDropdown ? defaultResolutionDropdown.get() : richResolutionDropdown.get();
  if (!dropdown) return;
  dropdown->ClearOptions();
  // ResolutionsFunction also sets currentResolutionIndex, so it has to run before the dropdown's
  // value is set from it.
  dropdown->AddOptions(ResolutionsFunction());
  // Setting the value without notifying keeps a mere display of the current choice from acting as
  // a choice by the player.
  dropdown->SetValueWithoutNotify(currentResolutionIndex);
  dropdown->RefreshShownValue();
}

std::vector<std::string> SettingsMenu::ResolutionsFunction() {
  std::vector<std::string> options;
  engine::Resolution current = engine::Display::currentResolution();
  for (std::size_t i = 0; i < resolutions.size(); ++i) {
    const engine::Resolution& r = resolutions[i];
    options.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
    // When several entries share the current width and height, the last one is taken. When none
    // matches, the index keeps its earlier value, 0 at first.
    if (r.width == current.width && r.height == current.height) currentResolutionIndex = static_cast<int>(i);
  }
  return options;
}

void SettingsMenu::SetResolution(int resolutionIndex) {
  // The index refers to the list read at the last setup; one outside it, as with an empty list,
  // changes nothing.
  if (resolutionIndex < 0 || resolutionIndex >= static_cast<int>(resolutions.size())) return;
  const engine::Resolution& r = resolutions[static_cast<std::size_t>(resolutionIndex)];
  engine::Display::SetResolution(r.width, r.height, engine::Display::fullScreen());
}

void SettingsMenu::SetQuality(int qualityIndex) { engine::QualitySettings::SetQualityLevel(qualityIndex, true); }

void SettingsMenu::SetFullscreen(bool isFullscreen) { engine::Display::SetFullScreen(isFullscreen); }

void SettingsMenu::ExitOptions() {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return;
  events->SetSelectedGameObject(nullptr);
  if (menuFirstButton) events->SetSelectedGameObject(menuFirstButton.get());
}

namespace {
// A stored volume as the sliders can show it: a settings file edited by hand may hold any
// number, and the mixer must play what the slider shows (80 dB would otherwise play the
// effects at full gain under a slider at its top).
float StoredVolume(const char* key) {
  return std::clamp(engine::Settings::GetFloat(key, 0), engine::AudioMixer::kSilentDecibels, 0.0f);
}
}  // namespace

void SettingsMenu::SetupAudio() {
  float master = StoredVolume("masterVolume");
  float bgm = StoredVolume("bgmVolume");
  float sfx = StoredVolume("sfxVolume");
  // The slider is moved silently, so the mixer and the store get the value from the separate
  // SetMasterVolume call. The other two volumes follow the same pair of steps.
  SetMasterSlider(master);
  SetMasterVolume(master);
  SetBGMSlider(bgm);
  SetBGMVolume(bgm);
  SetSFXSlider(sfx);
  SetSFXVolume(sfx);
}

void SettingsMenu::SetVolume(const char* key, float volume) {
  // Without a mixer of its own the page uses the main one. The key names both the mixer's
  // parameter and the stored setting, so the two must match.
  engine::AudioMixer& mixer = audioMixer ? *audioMixer : engine::AudioMixer::Main();
  mixer.SetFloat(key, volume);
  if (engine::Settings::SetFloatUnsaved(key, volume)) {
    volumesPending_ = true;
    SetResting(false);  // to write them once the slider is let go
  }
}

void SettingsMenu::SetMasterVolume(float volume) { SetVolume("masterVolume", volume); }
void SettingsMenu::SetBGMVolume(float volume) { SetVolume("bgmVolume", volume); }
void SettingsMenu::SetSFXVolume(float volume) { SetVolume("sfxVolume", volume); }

void SettingsMenu::SetMasterSlider(float value) {
  if (masterSlider) masterSlider->SetValueWithoutNotify(value);
}
void SettingsMenu::SetBGMSlider(float value) {
  if (bgmSlider) bgmSlider->SetValueWithoutNotify(value);
}
void SettingsMenu::SetSFXSlider(float value) {
  if (sfxSlider) sfxSlider->SetValueWithoutNotify(value);
}

bool SettingsMenu::SliderHeld() const {
  for (const auto* slider : {masterSlider.get(), bgmSlider.get(), sfxSlider.get()})
    if (slider && slider->IsPressed()) return true;
  return false;
}

// It ticks only while volumes wait to be written; a volume change wakes it.
void SettingsMenu::Update() {
  // The write comes before the rest test, so one tick can do both. While a slider is held the flag
  // stays set and the ticking goes on.
  if (volumesPending_ && !SliderHeld()) WritePendingVolumes();
  if (!volumesPending_) SetResting(true);
}

void SettingsMenu::WritePendingVolumes() {
  if (!volumesPending_) return;
  // Clearing the flag makes a later call return early, so disabling the page and then quitting
  // writes the file once.
  volumesPending_ = false;
  engine::Settings::Save();
}

void SettingsMenu::VisitRefs(engine::RefVisitor& v) {
  v(menuFirstButton);
  v(masterSlider);
  v(bgmSlider);
  v(sfxSlider);
  v(richResolutionDropdown);
  v(defaultResolutionDropdown);
}

}  // namespace MenuAsset
