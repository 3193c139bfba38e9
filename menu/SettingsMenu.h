#pragma once
#include <string>
#include <vector>

#include "platform/Display.h"
#include "platform/GameObject.h"

namespace engine {
class AudioMixer;
namespace ui {
class Dropdown;
class Slider;
}  // namespace ui
}  // namespace engine

namespace MenuAsset {

// The settings page: three volumes in decibels (kept in the settings store and handed to
// the mixer), the display's resolution, the quality level and full screen.
//
// A volume reaches the store at once; the store's file is written at most once a frame,
// and not while a slider is being dragged: the drag's last value is written when it ends.
class SettingsMenu : public engine::Behaviour<SettingsMenu> {
 public:
  // Receives the navigation focus when the player goes back to the main menu.
  engine::Ref<engine::GameObject> menuFirstButton;
  engine::AudioMixer* audioMixer = nullptr;
  engine::Ref<engine::ui::Slider> masterSlider;
  engine::Ref<engine::ui::Slider> bgmSlider;
  engine::Ref<engine::ui::Slider> sfxSlider;
  // Dropdowns | Choose only one. The default one wins when both are set.
  engine::Ref<engine::ui::Dropdown> richResolutionDropdown;
  engine::Ref<engine::ui::Dropdown> defaultResolutionDropdown;
  std::vector<engine::Resolution> resolutions;
  int currentResolutionIndex = 0;

  void SetResolution(int resolutionIndex);
  void SetQuality(int qualityIndex);
  void SetFullscreen(bool isFullscreen);
  void ExitOptions();
  void SetMasterVolume(float volume);
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  void SetMasterSlider(float value);
  void SetBGMSlider(float value);
  void SetSFXSlider(float value);

  // Reads the display and the stored volumes into the page's controls again (as at start),
  // for controls made after the page started.
  void ShowCurrentSettings();

  void Start() override;
  void Update() override;
  void OnDisable() override { WritePendingVolumes(); }
  void OnApplicationQuit() override { WritePendingVolumes(); }
  void OnApplicationPause(bool paused) override {
    if (paused) WritePendingVolumes();
  }
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void SetupResolutionSettings();
  std::vector<std::string> ResolutionsFunction();
  void SetupAudio();
  void SetVolume(const char* key, float volume);
  bool SliderHeld() const;
  void WritePendingVolumes();
  bool volumesPending_ = false;
};

}  // namespace MenuAsset
