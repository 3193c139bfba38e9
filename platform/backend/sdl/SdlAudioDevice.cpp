#include "platform/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kChannelStep = 32;
// SDL_mixer has one set of channels per process, so only one device may own it.
bool g_outputTaken = false;

// Whether this machine can have sound at all: a sound card, or a sound server's socket.
// Without either, opening the output only makes the sound libraries print errors of their
// own, so the device goes silent at once with its one line.
bool MightHaveSoundOutput() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/snd", ec) && !std::filesystem::is_empty("/dev/snd", ec)) return true;
  if (SDL_getenv("PULSE_SERVER")) return true;
  if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
    const std::string dir = runtime;
    if (std::filesystem::exists(dir + "/pulse/native", ec) || std::filesystem::exists(dir + "/pipewire-0", ec))
      return true;
  }
  return false;
}

int ToMixVolume(float gain) {
  return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  auto silent = [](const std::string& why) { Log::Warning("No audio device: running silent (" + why + ")"); };
  if (g_outputTaken) {
    silent("another audio device holds the sound output");
    return;
  }
  // A driver named in the environment (the tests' dummy one) is always tried.
  if (!SDL_getenv("SDL_AUDIODRIVER") && !MightHaveSoundOutput()) {
    silent("no sound card or sound server");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    silent(SDL_GetError());
    return;
  }
  Mix_Init(MIX_INIT_OGG);  // without it OGG clips fail to decode, each with its own line
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    silent(Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  open_ = true;
  g_outputTaken = true;
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)));
}

SdlAudioDevice::~SdlAudioDevice() {
  if (!open_) return;
  Mix_HaltChannel(-1);  // no chunk may be freed while a channel reads it
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_outputTaken = false;
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
  auto it = chunks_.find(clip.path());
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path().c_str());
  if (!chunk) Log::Warning("Sound " + clip.path() + " cannot be decoded: " + Mix_GetError());
  chunks_.emplace(clip.path(), chunk);
  return chunk;
}

int SdlAudioDevice::FindChannel(VoiceId voice) const {
  if (voice == kNoVoice) return -1;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice == voice) return Mix_Playing(static_cast<int>(i)) ? static_cast<int>(i) : -1;
  return -1;
}

int SdlAudioDevice::FreeChannel() {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
  const int count = static_cast<int>(channels_.size());
  if (count >= kMaxChannels) return -1;
  channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(count + kChannelStep, kMaxChannels))));
  return static_cast<int>(channels_.size()) > count ? count : -1;
}

void SdlAudioDevice::ApplyGain(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  Mix_Volume(channel, ToMixVolume(c.volume * AudioMixer::Main().GroupGain(c.group)));
}

VoiceId SdlAudioDevice::Play(const PlayRequest& request) {
  if (!open_ || !request.clip) return kNoVoice;
  Mix_Chunk* chunk = ChunkFor(*request.clip);
  if (!chunk) return kNoVoice;
  const int channel = FreeChannel();
  if (channel < 0) {
    if (!warnedFull_) Log::Warning("Too many sounds at once: " + request.clip->name() + " and later ones dropped");
    warnedFull_ = true;
    return kNoVoice;
  }
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c.voice = Audio::NewVoiceId();
  c.group = request.group;
  c.volume = std::clamp(request.volume, 0.0f, 1.0f);
  // The channel is idle, so setting its volume first means the sound never starts loud.
  ApplyGain(channel);
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
    Log::Warning("Sound " + request.clip->path() + " cannot be played: " + Mix_GetError());
    c.voice = kNoVoice;
    return kNoVoice;
  }
  return c.voice;
}

void SdlAudioDevice::Stop(VoiceId voice) {
  const int channel = FindChannel(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)].voice = kNoVoice;
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const { return FindChannel(voice) >= 0; }

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
  const int channel = FindChannel(voice);
  if (channel < 0) return;
  channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyGain(channel);
}

float SdlAudioDevice::VoiceGain(VoiceId voice) const {
  const int channel = FindChannel(voice);
  if (channel < 0) return 0.0f;
  return static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

void SdlAudioDevice::MixerChanged() {
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].voice != kNoVoice && Mix_Playing(static_cast<int>(i))) ApplyGain(static_cast<int>(i));
}

void SdlAudioDevice::SetPaused(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

std::unique_ptr<AudioDevice> MakeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace engine
