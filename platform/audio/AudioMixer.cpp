/*
 * Turns decibel settings into the playback gain of a sound group. Groups sit in one vector and
 * refer to their parent by index, and parameters hold the index of the group they set, so the code
 * only appends groups and never removes one. SetFloat() writes a level, Changed() tells the audio
 * device, and GroupGain() multiplies the levels up the tree when asked.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"

namespace engine {

// Master must be entry 0, since GroupGain() falls back to index 0. Nothing here may call
// Changed(), which calls Main() and would re-enter the initialisation of its static mixer.
AudioMixer::AudioMixer() {
  groups_.push_back({"Master", -1, 0});
  AddGroup("Music", "Master");
  AddGroup("SFX", "Master");
  ExposeParameter("masterVolume", "Master");
  ExposeParameter("bgmVolume", "Music");
  ExposeParameter("sfxVolume", "SFX");
}

AudioMixer& AudioMixer::Main() {
  static AudioMixer mixer;
  return mixer;
}

int AudioMixer::FindGroup(const std::string& name) const {
  for (std::size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(const std::string& name) const {
  for (const Parameter& p : parameters_)
    if (p.name == name) return &p;
  return nullptr;
}

bool AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
  int parentIndex = FindGroup(parent);
  // The parent must already exist, so its index is lower than the new group's and the walk in
  // GroupGain() ends.
  if (parentIndex < 0 || FindGroup(name) >= 0) return false;
  groups_.push_back({name, parentIndex, 0});
  return true;
}

bool AudioMixer::ExposeParameter(const std::string& parameter, const std::string& group) {
  int index = FindGroup(group);
  if (index < 0 || FindParameter(parameter)) return false;
  parameters_.push_back({parameter, index});
  return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
  const Parameter* p = FindParameter(parameter);
  if (!p || std::isnan(decibels)) return false;
  float& current = groups_[static_cast<std::size_t>(p->group)].decibels;
  if (current == decibels) return true;
  current = decibels;
  Changed();
  return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float* out) const {
  const Parameter* p = FindParameter(parameter);
  if (!p) return false;
  if (out) *out = groups_[static_cast<std::size_t>(p->group)].decibels;
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  if (decibels <= kSilentDecibels) return 0.0f;
  return std::pow(10.0f, decibels / 20.0f);
}

float AudioMixer::GroupGain(const std::string& group) const {
  int index = FindGroup(group);
  if (index < 0) index = 0;  // unknown groups play straight into Master
  // Clamping waits until the whole walk is done: Music at +20 dB (10) under Master at -20 dB (0.1)
  // gives 1.
  float gain = 1.0f;
  for (int i = index; i >= 0; i = groups_[static_cast<std::size_t>(i)].parent)
    gain *= DecibelsToGain(groups_[static_cast<std::size_t>(i)].decibels);
  // An infinite gain times a silent group's 0 is NaN, which std::clamp would let through.
  if (std::isnan(gain)) return 0.0f;
  return std::clamp(gain, 0.0f, 1.0f);
}

void AudioMixer::Reset() {
  bool any = false;
  for (Group& g : groups_) {
    any = any || g.decibels != 0;
    g.decibels = 0;
  }
  if (any) Changed();
}

void AudioMixer::Changed() {
  // Only the app's mixer drives the device; a stand-alone mixer is plain arithmetic.
  if (this != &Main()) return;
  if (AudioDevice* device = Audio::DeviceIfAny()) device->MixerChanged();
}

}  // namespace engine
