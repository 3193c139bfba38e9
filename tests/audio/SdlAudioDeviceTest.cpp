// The SDL2_mixer device on SDL's dummy output, and its silent fallback.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/Log.h"
#include "platform/audio/AudioMixer.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "tests/audio/SoundFiles.h"

using namespace engine;
using namespace audiotest;

namespace {

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
 public:
  // The old value is copied into a string, since the pointer from getenv may stop being valid once
  // setenv changes the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable was not set at all, which is different from set to an
    // empty text, so it is removed again rather than blanked.
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

struct SdlAudioDeviceTest : ::testing::Test {
  ScratchDir dir;
  void SetUp() override { AudioMixer::Main().Reset(); }
  void TearDown() override {
    Audio::SetDevice(nullptr);
    AudioMixer::Main().Reset();
  }
};

TEST_F(SdlAudioDeviceTest, OnTheDummyOutputPlaysLayersAndFollowsTheMixer) {
  // Has to come before the device is made, because SDL reads this variable when its audio starts
  // up.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  Audio::SetDevice(MakeSdlAudioDevice());  // as the app does, so the mixer reaches it
  AudioDevice* device = &Audio::Device();
  ASSERT_FALSE(device->IsSilent()) << (log.Lines().empty() ? "" : log.Lines()[0].text);
  EXPECT_TRUE(log.Lines().empty());

  // Long enough that nothing ends on its own while the test runs.
  auto hum = AudioClip::Load(dir.Write("hum.wav", Wav(22050, 1, 16, 22050 * 10)));
  PlayRequest loop{hum, "Music", 0.5f, true, false};
  VoiceId music = device->Play(loop);
  ASSERT_NE(music, kNoVoice);
  EXPECT_TRUE(device->IsPlaying(music));
  // SDL2_mixer keeps volumes as whole steps from 0 to 128, so a gain read back may be up to a step
  // off. For example 0.5 * 0.501 * 128 is about 32.07, which as step 32 reads as 0.25.
  EXPECT_NEAR(device->VoiceGain(music), 0.5f, 1.0f / 128);

  AudioMixer::Main().SetFloat("bgmVolume", -6.0f);
  EXPECT_NEAR(device->VoiceGain(music), 0.5f * 0.501f, 1.0f / 128);
  AudioMixer::Main().SetFloat("masterVolume", -80.0f);
  EXPECT_EQ(device->VoiceGain(music), 0.0f);
  EXPECT_TRUE(device->IsPlaying(music));
  AudioMixer::Main().Reset();
  device->SetVolume(music, 1.0f);
  EXPECT_NEAR(device->VoiceGain(music), 1.0f, 1.0f / 128);

  // More layered sounds than the channels it starts with.
  std::vector<VoiceId> shots;
  // The clip lasts 10 s, so all 40 one-shots sound together with the music loop, and none may be
  // refused or push out another.
  for (int i = 0; i < 40; ++i) shots.push_back(device->Play(PlayRequest{hum, "SFX", 1.0f, false, true}));
  for (VoiceId v : shots) {
    ASSERT_NE(v, kNoVoice);
    EXPECT_TRUE(device->IsPlaying(v));
  }
  EXPECT_TRUE(device->IsPlaying(music));

  device->Stop(music);
  EXPECT_FALSE(device->IsPlaying(music));
  // A voice that has ended reports gain 0 rather than its last value.
  EXPECT_EQ(device->VoiceGain(music), 0.0f);
  for (VoiceId v : shots) EXPECT_TRUE(device->IsPlaying(v)) << "stopping one sound leaves the others";
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlAudioDeviceTest, AClipThatCannotBeDecodedIsReportedOnceAndPlaysNothing) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  LogCapture log;
  std::unique_ptr<AudioDevice> device = MakeSdlAudioDevice();
  ASSERT_FALSE(device->IsSilent());
  // Opens with the marker of an Ogg page, but the 200 filler bytes after it hold no stream that
  // could be decoded.
  auto broken = AudioClip::Load(dir.Write("broken.ogg", std::string("OggS") + std::string(200, 'x')));
  EXPECT_EQ(device->Play(PlayRequest{broken}), kNoVoice);
  // The second try is refused like the first, yet the log must still hold one line.
  EXPECT_EQ(device->Play(PlayRequest{broken}), kNoVoice);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].text.find(broken->path()), std::string::npos) << log.Lines()[0].text;
}

TEST_F(SdlAudioDeviceTest, WithNoOutputItRunsSilentAfterOneLogLine) {
  // SDL has no driver of this name, so opening the audio output fails.
  ScopedEnv driver("SDL_AUDIODRIVER", "catfoster-no-such-driver");
  LogCapture log;
  std::unique_ptr<AudioDevice> device = MakeSdlAudioDevice();
  EXPECT_TRUE(device->IsSilent());
  auto purr = AudioClip::Load(dir.Write("purr.wav", Wav(22050, 1, 16, 1000)));
  VoiceId v = device->Play(PlayRequest{purr, "SFX", 1.0f, true, false});
  EXPECT_EQ(v, kNoVoice);
  EXPECT_FALSE(device->IsPlaying(v));
  // The silent device gave out no voice, so these calls get kNoVoice and must neither fail nor add
  // to the log.
  device->SetVolume(v, 0.5f);
  device->MixerChanged();
  device->SetPaused(true);
  device->Stop(v);
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with position 0 matches only at the start of the text, so the reason after the bracket
  // is left open.
  EXPECT_EQ(log.Lines()[0].text.rfind("No audio device: running silent (", 0), 0u) << log.Lines()[0].text;
}

}  // namespace
