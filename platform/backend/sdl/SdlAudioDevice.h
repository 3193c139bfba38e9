#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Every sound plays on a mixer channel whose volume is the
// sound's volume times its group's gain, so mixer changes reach playing sounds at once;
// music is a looping clip on a channel like any other. Clips are decoded the first time
// they play and kept until the device closes. Channels grow when many sounds overlap.
//
// When no sound output can be opened, the device logs one line and plays nothing.
class SdlAudioDevice : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  float VoiceGain(VoiceId voice) const override;
  void MixerChanged() override;
  void SetPaused(bool paused) override;
  bool IsSilent() const override { return !open_; }

 private:
  struct Channel {
    VoiceId voice = kNoVoice;
    std::string group;
    float volume = 0;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int FindChannel(VoiceId voice) const;
  int FreeChannel();
  void ApplyGain(int channel);

  bool open_ = false;
  bool warnedFull_ = false;
  std::vector<Channel> channels_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by path; null for a failed decode
};

// The SDL device, or a silent one when the sound output cannot be opened.
std::unique_ptr<AudioDevice> MakeSdlAudioDevice();

}  // namespace engine
