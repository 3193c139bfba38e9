#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/TrackedField.h"

namespace engine {

// Plays sounds from a scene object. Play() runs the source's own clip (looping or not);
// PlayOneShot() layers short sounds over it. The sounds go to the mixer group named by
// outputGroup of AudioMixer::Main().
//
// Lifetime: a source on a persistent object keeps playing across scene loads. When the
// source is disabled, deactivated or destroyed its own clip stops; one-shots already
// started play to their end, as a click or a meow would.
class AudioSource : public Behaviour<AudioSource> {
 public:
  void VolumeChanged() { SetResting(false); }  // the volume field's notice

  AudioClipRef clip;
  // 0..1; a change reaches the playing clip on the next frame tick. The source rests
  // between changes: a change wakes it.
  ui::TrackedField<AudioSource, float, &AudioSource::VolumeChanged> volume{this, 1.0f};
  bool loop = false;
  bool playOnAwake = true;  // play the clip when the source starts and when re-enabled
  std::string outputGroup = "SFX";

  AudioSource() = default;
  AudioSource(const AudioSource& other);  // a copy plays nothing until told to
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource() override;

  // Plays `clip` from its start, stopping what Play() started before. Nothing happens on
  // a source that is not active and enabled.
  void Play();
  // Stops the clip and any one-shots still playing.
  void Stop();
  // Plays `oneShot` once at volume × volumeScale, over whatever the source plays.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
  // True while the clip started by Play() sounds (one-shots do not count): for the clip's
  // length in game time from Play(), or until stopped when it loops. The answer follows game
  // time, not the sound card, so a run plays the same on any device (silent, or a mixer
  // thread that runs ahead or behind).
  bool isPlaying() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void StopOwnClip();

  VoiceId voice_ = kNoVoice;
  double playStart_ = -1;  // game time of the last Play(); < 0: the clip is stopped
  double playLength_ = 0;
  bool playLoops_ = false;
  std::vector<VoiceId> oneShots_;
  float playingVolume_ = 0;
  bool hasStarted_ = false;
};

}  // namespace engine
