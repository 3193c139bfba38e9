// Sound sources on the recording device: layering, restarts, lifetime across scene loads,
// and the mixer's gains reaching what plays.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "tests/audio/SoundFiles.h"

using namespace engine;
using namespace audiotest;

namespace {

// Runs an action on its frame tick, once, on the frame asked for.
class OnFrame : public Behaviour<OnFrame> {
 public:
  // Update compares this with Time::frameCount() for equality, so a number the count has already
  // passed never matches and the action never runs.
  std::int64_t frame = 1;
  // May stay empty: Update tests it before the call, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> action;
  void Update() override {
    if (Time::frameCount() == frame && action) action();
  }
};

// Destroys its own object when created, as a second copy of a single-instance player does.
class DestroyOnCreate : public Behaviour<DestroyOnCreate> {
 public:
  void Awake() override { engine::Destroy(gameObject()); }
};

// Every test gets its own folder, engine and backend, but the audio device and the main mixer are
// reached through statics that outlive a test. SetUp and TearDown therefore both reset them, so no
// gain or device carries over into the next test.
struct AudioSourceTest : ::testing::Test {
  // Declared first so that it is destroyed last: the folder goes only after the engine and the
  // clips loaded from it.
  ScratchDir dir;
  Engine engine;
  HeadlessBackend backend;
  // Borrowed, not owned: SetUp hands the device to Audio, so this pointer must not be used once
  // TearDown has replaced it.
  RecordingAudioDevice* device = nullptr;
  AudioClipRef purr, meow, music;

  void SetUp() override {
    auto recording = std::make_unique<RecordingAudioDevice>();
    // The raw pointer has to be taken before the move below, which leaves `recording` null.
    device = recording.get();
    Audio::SetDevice(std::move(recording));
    AudioMixer::Main().Reset();
    purr = AudioClip::Load(dir.Write("purr.wav", Wav(22050, 1, 16, 11025)));  // 0.5 s
    meow = AudioClip::Load(dir.Write("meow.wav", Wav(22050, 1, 16, 11025)));
    music = AudioClip::Load(dir.Write("music.wav", Wav(22050, 1, 16, 44100)));  // 2 s
  }
  void TearDown() override {
    AudioMixer::Main().Reset();
    Audio::SetDevice(nullptr);
  }

  // Fills in the fields after AddComponent has returned, so the tests rely on nothing sounding
  // before a frame is run. That is also what lets a test still change playOnAwake or volume on the
  // returned reference.
  AudioSource& MakeSource(GameObject& go, AudioClipRef clip, bool loop, std::string group = "SFX") {
    auto& s = go.AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.loop = loop;
    s.outputGroup = std::move(group);
    return s;
  }
  // Keeps the device's own order, and the tests compare whole lists, so an extra, missing or
  // reordered sound fails as well as a wrong one.
  std::vector<std::string> PlayingClips() const {
    std::vector<std::string> names;
    for (auto& s : device->Playing()) names.push_back(s.clip);
    return names;
  }
};

TEST_F(AudioSourceTest, OneShotsInTheSameFrameAllPlayInOrderOverTheLoop) {
  GameObject& go = engine.CreateGameObject("sfx");
  AudioSource& source = MakeSource(go, music, true);
  auto& trigger = go.AddComponent<OnFrame>();
  trigger.frame = 3;
  // Runs inside RunFrames below, while the captured `source` is in scope. The frame test in
  // OnFrame keeps it from firing again during the later RunSeconds.
  trigger.action = [&] {
    source.PlayOneShot(purr);
    source.PlayOneShot(meow, 0.5f);
  };
  backend.RunFrames(engine, 3);

  const auto& rec = Audio::Recorded();
  // One entry for the loop that started by itself and one for each one-shot. It is an ASSERT
  // because the indexing below would run out of bounds on a shorter list.
  ASSERT_EQ(rec.size(), 3u);
  EXPECT_EQ(rec[0].clip, "music");
  EXPECT_TRUE(rec[0].loop);
  EXPECT_FALSE(rec[0].oneShot);
  EXPECT_EQ(rec[1].clip, "purr");
  EXPECT_EQ(rec[2].clip, "meow");
  for (int i : {1, 2}) {
    EXPECT_TRUE(rec[i].oneShot);
    EXPECT_FALSE(rec[i].loop);
    EXPECT_EQ(rec[i].frame, 3);
    EXPECT_EQ(rec[i].group, "SFX");
  }
  EXPECT_FLOAT_EQ(rec[2].volume, 0.5f);
  EXPECT_EQ(PlayingClips(), (std::vector<std::string>{"music", "purr", "meow"}));
  EXPECT_TRUE(source.isPlaying()) << "one-shots do not stop the source's own clip";

  // 0.6 s is past the 0.5 s that purr and meow last, so only the looping music may be left.
  backend.RunSeconds(engine, 0.6);
  EXPECT_EQ(PlayingClips(), std::vector<std::string>{"music"}) << "one-shots end after their length";
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndStopEndsEverything) {
  GameObject& go = engine.CreateGameObject("sfx");
  AudioSource& source = MakeSource(go, purr, false);
  source.playOnAwake = false;
  backend.RunFrames(engine, 1);
  EXPECT_TRUE(Audio::Recorded().empty());

  source.Play();
  // 0.4 s into a 0.5 s clip, so the next Play() meets a sound that is still running and has to
  // replace it.
  backend.RunSeconds(engine, 0.4);
  source.Play();
  EXPECT_EQ(Audio::Recorded().size(), 2u);
  EXPECT_EQ(PlayingClips(), std::vector<std::string>{"purr"}) << "the first play was replaced";
  // Now 0.8 s after the first play but 0.4 s after the second: the clip is still going only if the
  // restart began it from zero. The 0.2 s that follow bring it to 0.6 s, past its end.
  backend.RunSeconds(engine, 0.4);
  EXPECT_TRUE(source.isPlaying()) << "the restarted clip runs its full length from the restart";
  backend.RunSeconds(engine, 0.2);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  // Stop() is expected to end the one-shot too, unlike destroying the source, which lets one-shots
  // finish.
  source.PlayOneShot(meow);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(device->Playing().empty());
}

TEST_F(AudioSourceTest, APersistentLoopPlaysOnThroughASceneLoadAndASceneLoopStops) {
  // Refs, because the test asks later whether each source still exists: a Ref to a destroyed
  // component tests false, where a plain reference would dangle.
  Ref<AudioSource> persistentMusic, sceneLoop;
  engine.RegisterScene(0, "menu", [&](Engine& e) {
    GameObject& player = e.CreateGameObject("MusicPlayer");
    persistentMusic = &MakeSource(player, music, true, "Music");
    e.MakePersistent(player);
    GameObject& hum = e.CreateGameObject("Hum");
    sceneLoop = &MakeSource(hum, purr, true);
  });
  engine.RegisterScene(1, "main", [](Engine& e) { e.CreateGameObject("Floor"); });
  engine.LoadSceneNow(0);
  backend.RunFrames(engine, 2);
  ASSERT_EQ(PlayingClips(), (std::vector<std::string>{"music", "purr"}));

  // Unlike LoadSceneNow above, the load is only asked for here, and the frames that follow give it
  // time to happen.
  engine.LoadScene(1);
  backend.RunFrames(engine, 3);
  EXPECT_FALSE(sceneLoop);
  EXPECT_EQ(PlayingClips(), std::vector<std::string>{"music"});
  ASSERT_TRUE(persistentMusic);
  EXPECT_TRUE(persistentMusic->isPlaying());
  // Two entries are the first start of each loop; a restart of the music would have added a third.
  EXPECT_EQ(Audio::Recorded().size(), 2u) << "the music was not restarted by the load";
}

TEST_F(AudioSourceTest, ADestroyedSourceStopsItsLoopWhileItsOneShotsFinish) {
  GameObject& go = engine.CreateGameObject("cat");
  AudioSource& source = MakeSource(go, music, true);
  // The loop needs this frame to start, otherwise there would be nothing for the destruction to
  // stop.
  backend.RunFrames(engine, 1);
  source.PlayOneShot(meow);
  // `source` must not be touched after this, since its object is on its way out; the checks below
  // ask the device instead.
  engine.Destroy(go);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(PlayingClips(), std::vector<std::string>{"meow"});
  backend.RunSeconds(engine, 0.5);
  EXPECT_TRUE(device->Playing().empty());
}

TEST_F(AudioSourceTest, DeactivatingStopsTheLoopAndReactivatingPlaysItAgain) {
  GameObject& go = engine.CreateGameObject("radio");
  AudioSource& source = MakeSource(go, music, true);
  backend.RunFrames(engine, 1);
  // Takes effect at once: the check below runs no frame in between. The same holds for the
  // reactivation further down.
  go.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
  // Both calls are dropped without being recorded, which is why the count at the end is 2: the
  // first start and the one on reactivation.
  source.Play();
  source.PlayOneShot(purr);
  EXPECT_TRUE(device->Playing().empty()) << "an inactive source plays nothing";
  go.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(Audio::Recorded().size(), 2u);
}

TEST_F(AudioSourceTest, ACopyThatDestroysItselfOnCreationNeverSounds) {
  GameObject& go = engine.CreateGameObject("MusicPlayer (copy)");
  MakeSource(go, music, true, "Music");
  // Added after the AudioSource, so a source set to loop is already on the object when its
  // destruction is asked for, and it must still never reach the device.
  go.AddComponent<DestroyOnCreate>();
  backend.RunFrames(engine, 2);
  EXPECT_TRUE(Audio::Recorded().empty());
}

TEST_F(AudioSourceTest, MixerAndVolumeChangesReachPlayingSounds) {
  GameObject& go = engine.CreateGameObject("music");
  AudioSource& bgm = MakeSource(go, music, true, "Music");
  bgm.volume = 0.5f;
  AudioSource& sfx = MakeSource(engine.CreateGameObject("sfx"), purr, true);
  backend.RunFrames(engine, 1);
  // Gives -1 for a clip that is not playing, which no expected gain equals, so a sound that has
  // stopped cannot pass for a silent one.
  auto gainOf = [&](const std::string& clip) {
    for (auto& s : device->Playing())
      if (s.clip == clip) return s.gain;
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(gainOf("music"), 0.5f);

  // -6 dB is a factor of 10^(-6/20), about 0.501, so music at volume 0.5 drops to about 0.25. No
  // frame runs before the check: a mixer change has to reach playing sounds immediately.
  ASSERT_TRUE(AudioMixer::Main().SetFloat("bgmVolume", -6.0f));
  EXPECT_NEAR(gainOf("music"), 0.5f * 0.501f, 1e-3);
  EXPECT_FLOAT_EQ(gainOf("purr"), 1.0f);
  // -80 dB counts as full silence: the gain must be exactly 0, not the 0.0001 the formula alone
  // would give.
  AudioMixer::Main().SetFloat("masterVolume", -80.0f);
  EXPECT_EQ(gainOf("music"), 0.0f);
  EXPECT_EQ(gainOf("purr"), 0.0f);
  EXPECT_TRUE(sfx.isPlaying()) << "a silenced group still plays, unheard";

  AudioMixer::Main().Reset();
  // A volume set on the component is checked only after a frame, unlike the mixer changes above.
  bgm.volume = 0.25f;
  backend.RunFrames(engine, 1);
  EXPECT_FLOAT_EQ(gainOf("music"), 0.25f);
}

// ---------------- the mixer's arithmetic ----------------

struct GainCase {
  std::vector<std::pair<std::string, float>> settings;
  std::string group;
  float gain;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case when a row
// fails.
void PrintTo(const GainCase& c, std::ostream* os) {
  *os << c.group << " with";
  for (auto& [parameter, dB] : c.settings) *os << " " << parameter << "=" << dB;
  if (c.settings.empty()) *os << " defaults";
}

class MixerGain : public ::testing::TestWithParam<GainCase> {};

TEST_P(MixerGain, IsTheClampedProductUpTheTree) {
  AudioMixer mixer;
  for (auto& [parameter, dB] : GetParam().settings) ASSERT_TRUE(mixer.SetFloat(parameter, dB));
  // The tolerance lets the table hold rounded factors, such as 0.501 for 0.50119.
  EXPECT_NEAR(mixer.GroupGain(GetParam().group), GetParam().gain, 1e-3);
}

// Decibels add up the tree as their factors multiply: -6 on the master and -6 on the group make
// -12 dB, about 0.251. A boost alone stops at 1, and an unknown group name is expected to get the
// master's gain.
INSTANTIATE_TEST_SUITE_P(
    Table, MixerGain,
    ::testing::Values(GainCase{{}, "SFX", 1.0f},
                      GainCase{{{"sfxVolume", -6}}, "SFX", 0.501f},
                      GainCase{{{"sfxVolume", -20}}, "SFX", 0.1f},
                      GainCase{{{"sfxVolume", -80}}, "SFX", 0.0f},
                      GainCase{{{"sfxVolume", -200}}, "SFX", 0.0f},
                      GainCase{{{"sfxVolume", -6}}, "Music", 1.0f},
                      GainCase{{{"bgmVolume", -6}}, "Music", 0.501f},
                      GainCase{{{"masterVolume", -6}}, "Master", 0.501f},
                      GainCase{{{"masterVolume", -6}}, "Music", 0.501f},
                      GainCase{{{"masterVolume", -6}, {"sfxVolume", -6}}, "SFX", 0.251f},
                      GainCase{{{"sfxVolume", 6}}, "SFX", 1.0f},
                      // The product is clamped, not each factor: +6 over -12 is -6.
                      GainCase{{{"masterVolume", 6}, {"sfxVolume", -12}}, "SFX", 0.501f},
                      GainCase{{{"masterVolume", -80}, {"sfxVolume", 20}}, "SFX", 0.0f},
                      GainCase{{{"masterVolume", -6}}, "no such group", 0.501f}));

TEST(Mixer, ExposesTheThreeVolumesByName) {
  AudioMixer mixer;
  // A starting value no volume has, so a GetFloat that reports success without writing is noticed.
  float value = 99;
  for (const char* name : {"masterVolume", "bgmVolume", "sfxVolume"}) {
    ASSERT_TRUE(mixer.GetFloat(name, &value)) << name;
    EXPECT_EQ(value, 0.0f) << name;
    ASSERT_TRUE(mixer.SetFloat(name, -12.5f));
    ASSERT_TRUE(mixer.GetFloat(name, &value));
    EXPECT_EQ(value, -12.5f);
  }
  // Set again to show that a failed GetFloat leaves the caller's value untouched.
  value = 99;
  EXPECT_FALSE(mixer.SetFloat("musicVolume", -3));
  EXPECT_FALSE(mixer.GetFloat("musicVolume", &value));
  EXPECT_EQ(value, 99);
  // NaN is refused although the name is valid, and the -12.5 stored earlier must survive. That
  // number is exact in binary, so plain equality works.
  EXPECT_FALSE(mixer.SetFloat("sfxVolume", std::nanf("")));
  ASSERT_TRUE(mixer.GetFloat("sfxVolume", &value));
  EXPECT_EQ(value, -12.5f);
}

}  // namespace
