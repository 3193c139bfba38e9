/*
 * Runs one clip voice and a list of one-shot voices on the audio device. Play() replaces the
 * clip's voice and notes its start in game time, from which isPlaying() answers without asking the
 * device. Start() and OnEnable() both lead to Play(), and Update() passes a changed volume on,
 * then rests until the next change.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace engine {

// The voice, one-shots, play times and hasStarted_ keep their defaults: with a copied voice_, the
// copy's destructor would stop the original's sound. volume is bound to the new object, so a
// change wakes the copy.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour<AudioSource>(o),
      clip(o.clip),
      volume(this, o.volume),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      outputGroup(o.outputGroup) {}

AudioSource::~AudioSource() {
  // Teardown without callbacks (the engine going away) still silences a looping clip.
  if (voice_ != kNoVoice)
    if (AudioDevice* device = Audio::DeviceIfAny()) device->Stop(voice_);
}

void AudioSource::Play() {
  // Stopping comes before the checks, so a call without a clip still ends the earlier sound.
  StopOwnClip();
  if (!clip || !isActiveAndEnabled()) return;
  PlayRequest request;
  request.clip = clip;
  request.group = outputGroup;
  request.volume = std::clamp(volume.get(), 0.0f, 1.0f);
  request.loop = loop;
  voice_ = Audio::Device().Play(request);
  // Kept unclamped, because Update() compares it with the raw volume.
  playingVolume_ = volume;
  playStart_ = GameTimeNow();
  playLength_ = clip->lengthSeconds();
  playLoops_ = loop;
}

void AudioSource::Stop() {
  StopOwnClip();
  if (oneShots_.empty()) return;
  AudioDevice& device = Audio::Device();
  for (VoiceId v : oneShots_) device.Stop(v);
  oneShots_.clear();
}

void AudioSource::StopOwnClip() {
  playStart_ = -1;
  if (voice_ == kNoVoice) return;
  if (AudioDevice* device = Audio::DeviceIfAny()) device->Stop(voice_);
  voice_ = kNoVoice;
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  AudioDevice& device = Audio::Device();
  // Drops the ids of finished sounds, so the list does not grow with each call.
  std::erase_if(oneShots_, [&device](VoiceId v) { return !device.IsPlaying(v); });
  PlayRequest request;
  request.clip = oneShot;
  request.group = outputGroup;
  request.volume = std::clamp(volume * volumeScale, 0.0f, 1.0f);
  request.oneShot = true;
  if (VoiceId v = device.Play(request); v != kNoVoice) oneShots_.push_back(v);
}

bool AudioSource::isPlaying() const {
  // Started at 10 s with a 2.5 s clip that does not loop, this is true up to but not including
  // 12.5 s.
  return playStart_ >= 0 && (playLoops_ || GameTimeNow() < playStart_ + playLength_);
}

void AudioSource::Start() {
  hasStarted_ = true;
  // Played here rather than when woken, so a duplicate that destroys itself on creation
  // (a second music player) never makes a sound.
  if (playOnAwake) Play();
}

void AudioSource::OnEnable() {
  // Before Start() has run, the first play is left to it; otherwise the clip would be started
  // twice.
  if (hasStarted_ && playOnAwake) Play();
}

void AudioSource::OnDisable() { StopOwnClip(); }

void AudioSource::OnDestroy() { StopOwnClip(); }

void AudioSource::Update() {
  if (voice_ != kNoVoice && volume != playingVolume_) {
    Audio::Device().SetVolume(voice_, std::clamp(volume.get(), 0.0f, 1.0f));
    playingVolume_ = volume;
  }
  SetResting(true);
}

}  // namespace engine
