/*
 * Owns the single audio device and creates a recording one on first demand, so Device always has
 * something to return.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/RecordingAudioDevice.h"

namespace engine {

namespace {
std::unique_ptr<AudioDevice>& Slot() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}
// Outlives device changes, which keeps ids unique across devices; the first id handed out is 1, as
// 0 means no sound.
VoiceId g_lastVoice = kNoVoice;
}  // namespace

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  if (!device) device = std::make_unique<RecordingAudioDevice>();
  Slot().reset();  // the old device's sounds end before the new one plays any
  Slot() = std::move(device);
}

AudioDevice& Audio::Device() {
  if (!Slot()) Slot() = std::make_unique<RecordingAudioDevice>();
  return *Slot();
}

AudioDevice* Audio::DeviceIfAny() { return Slot().get(); }

std::vector<PlayedSound>& Audio::Recorded() {
  if (auto* recording = dynamic_cast<RecordingAudioDevice*>(&Device())) return recording->recorded();
  static std::vector<PlayedSound> none;
  // Callers get a mutable reference, so anything they added earlier is removed.
  none.clear();
  return none;
}

VoiceId Audio::NewVoiceId() { return ++g_lastVoice; }

}  // namespace engine
