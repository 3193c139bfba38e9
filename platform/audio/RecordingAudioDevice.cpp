/*
 * Simulates playback by keeping voices with their start times and judging them against the
 * engine's game time. Play() adds each sound to two lists: recorded_, a log these methods only
 * append to, and voices_, from which stopped and finished sounds are removed. Finished voices are
 * pruned only in Play(), so the queries test Alive() themselves.
 */
#include "platform/audio/RecordingAudioDevice.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

// Without an engine, time stands at 0, so a clip of positive length then counts as playing until
// it is stopped.
double RecordingAudioDevice::Now() const {
  return Engine::HasCurrent() ? Engine::Current().time().time : 0.0;
}

bool RecordingAudioDevice::Alive(const Voice& v) const {
  return v.sound.loop || Now() < v.start + v.length;
}

const RecordingAudioDevice::Voice* RecordingAudioDevice::Find(VoiceId id) const {
  if (id == kNoVoice) return nullptr;
  for (const Voice& v : voices_)
    if (v.id == id) return Alive(v) ? &v : nullptr;
  return nullptr;
}

void RecordingAudioDevice::Prune() {
  std::erase_if(voices_, [this](const Voice& v) { return !Alive(v); });
}

VoiceId RecordingAudioDevice::Play(const PlayRequest& request) {
  if (!request.clip) return kNoVoice;
  Prune();
  Voice v;
  v.id = Audio::NewVoiceId();
  v.sound.clip = request.clip->name();
  v.sound.group = request.group;
  v.sound.volume = std::clamp(request.volume, 0.0f, 1.0f);
  v.sound.gain = v.sound.volume * AudioMixer::Main().GroupGain(request.group);
  v.sound.frame = Engine::HasCurrent() ? Engine::Current().time().frameCount : 0;
  v.sound.oneShot = request.oneShot;
  v.sound.loop = request.loop;
  v.start = Now();
  v.length = request.clip->lengthSeconds();
  // Copied before v is moved from. The log keeps the volume and gain of the start; SetVolume()
  // alters only the entry in voices_.
  recorded_.push_back(v.sound);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void RecordingAudioDevice::Stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool RecordingAudioDevice::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

void RecordingAudioDevice::SetVolume(VoiceId voice, float volume) {
  for (Voice& v : voices_)
    if (v.id == voice) v.sound.volume = std::clamp(volume, 0.0f, 1.0f);
}

float RecordingAudioDevice::VoiceGain(VoiceId voice) const {
  const Voice* v = Find(voice);
  // Worked out at each call, so mixer changes count: volume 0.5 in a group with gain 0.1 gives
  // 0.05.
  return v ? v->sound.volume * AudioMixer::Main().GroupGain(v->sound.group) : 0.0f;
}

std::vector<PlayedSound> RecordingAudioDevice::Playing() const {
  std::vector<PlayedSound> out;
  for (const Voice& v : voices_)
    if (Alive(v)) {
      PlayedSound s = v.sound;
      s.gain = s.volume * AudioMixer::Main().GroupGain(s.group);
      out.push_back(std::move(s));
    }
  return out;
}

}  // namespace engine
