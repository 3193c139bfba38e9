#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// One sound playing on a device. Ids are unique for the whole run (across devices), so an
// id kept from an earlier device never names a sound of a later one. 0 is no sound.
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

struct PlayRequest {
  AudioClipRef clip;
  std::string group = "SFX";  // mixer group of AudioMixer::Main()
  float volume = 1.0f;        // 0..1, before the mixer's gain
  bool loop = false;
  bool oneShot = false;       // layered over a source's own sound (bookkeeping only)
};

// A sound as the recording device saw it start.
struct PlayedSound {
  std::string clip;         // the clip's name
  std::string group;
  float volume = 0;         // as requested, 0..1
  float gain = 0;           // volume × the group's mixer gain when it started
  std::int64_t frame = 0;   // the engine's frame count when it started (0 outside frames)
  bool oneShot = false;
  bool loop = false;
};

// Where sounds go: the recording device (headless runs and tests) or the SDL device.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a sound; kNoVoice when nothing plays (no clip, a silent device, a bad file).
  virtual VoiceId Play(const PlayRequest& request) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Changes the requested volume (0..1) of a playing sound.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // The gain a sound plays at now, its volume and the mixer included; 0 when not playing.
  virtual float VoiceGain(VoiceId voice) const = 0;
  // AudioMixer::Main() changed: playing sounds take the new gains.
  virtual void MixerChanged() = 0;
  // Holds every sound while the app is in the background.
  virtual void SetPaused(bool /*paused*/) {}
  // True for a device that plays nothing (no sound hardware).
  virtual bool IsSilent() const { return false; }
};

// The app's one audio device. Until one is set, a RecordingAudioDevice is used.
class Audio {
 public:
  // Replaces the device; the old one's sounds end with it. Null installs a fresh
  // recording device.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  static AudioDevice& Device();
  // The device if one exists, without creating one (for teardown paths).
  static AudioDevice* DeviceIfAny();
  // Sounds started on the recording device, oldest first; clear() it between checks.
  // Empty when another device is in use.
  static std::vector<PlayedSound>& Recorded();
  static VoiceId NewVoiceId();
};

}  // namespace engine
