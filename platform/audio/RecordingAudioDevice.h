#pragma once
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// Plays nothing and writes down every sound started, for headless runs and tests. A sound
// counts as playing for its clip's length in game time (a loop until it is stopped), so
// isPlaying() answers as it would with speakers.
class RecordingAudioDevice : public AudioDevice {
 public:
  VoiceId Play(const PlayRequest& request) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  float VoiceGain(VoiceId voice) const override;
  void MixerChanged() override {}  // gains are read from the mixer when asked

  std::vector<PlayedSound>& recorded() { return recorded_; }
  // The sounds playing now, oldest first, with their gains as the mixer stands now.
  std::vector<PlayedSound> Playing() const;

 private:
  struct Voice {
    VoiceId id = kNoVoice;
    PlayedSound sound;
    double start = 0;   // game time it started
    double length = 0;  // seconds of one pass
  };
  const Voice* Find(VoiceId id) const;
  bool Alive(const Voice& v) const;
  double Now() const;
  void Prune();

  std::vector<PlayedSound> recorded_;
  std::vector<Voice> voices_;
};

}  // namespace engine
