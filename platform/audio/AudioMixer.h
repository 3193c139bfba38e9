#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Groups of sounds in a tree, each with a volume in decibels, and float parameters exposed
// by name that set a group's volume. A sound plays through one group; its gain is the
// product of 10^(dB/20) over that group and its ancestors, clamped to [0, 1]. A group at
// -80 dB or below is silent.
//
// The app has one mixer, Main(), with the groups "Master", "Music" and "SFX" (Music and
// SFX under Master) and the parameters "masterVolume", "bgmVolume" and "sfxVolume" on
// them. Changing a parameter of Main() changes the sounds that are playing at once.
class AudioMixer {
 public:
  static constexpr float kSilentDecibels = -80.0f;

  AudioMixer();  // the three standard groups and their parameters, all at 0 dB
  static AudioMixer& Main();

  // Sets an exposed parameter. False (nothing changes) for an unknown name or a NaN.
  bool SetFloat(const std::string& parameter, float decibels);
  // Reads an exposed parameter into *out. False (out untouched) for an unknown name.
  bool GetFloat(const std::string& parameter, float* out) const;

  // Effective linear gain of a group for playback, in [0, 1]. A sound sent to a group
  // that does not exist plays through "Master".
  float GroupGain(const std::string& group) const;
  bool HasGroup(const std::string& group) const { return FindGroup(group) >= 0; }

  // Authoring: more groups and parameters. A group's parent must exist; a parameter names
  // an existing group. False when either does not.
  bool AddGroup(const std::string& name, const std::string& parent);
  bool ExposeParameter(const std::string& parameter, const std::string& group);

  // Every group back to 0 dB.
  void Reset();

  // 10^(dB/20), 0 at kSilentDecibels or below. Not clamped.
  static float DecibelsToGain(float decibels);

 private:
  struct Group {
    std::string name;
    int parent = -1;
    float decibels = 0;
  };
  struct Parameter {
    std::string name;
    int group = 0;
  };
  int FindGroup(const std::string& name) const;
  const Parameter* FindParameter(const std::string& name) const;
  void Changed();

  std::vector<Group> groups_;
  std::vector<Parameter> parameters_;
};

}  // namespace engine
