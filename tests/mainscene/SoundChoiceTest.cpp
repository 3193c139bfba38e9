// Which sound a cat makes, against the sounds the headless backend recorded.
#include <gtest/gtest.h>

#include <map>

#include "core/MusicPlayer.h"
#include "core/SFXPlayer.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/MainSceneFixture.h"

namespace {

// Drives the sound and music players in a started main scene and checks what they asked the audio
// backend to play. The backend's recording is one shared list that also holds music, so Played()
// keeps only the "SFX" entries, in the order they were made. The sound tests clear that list right
// before the calls they check, after the scene and cats are set up. The music test leaves it
// uncleared, because it counts starts from scene start through a reload.
class SoundChoiceTest : public MainSceneFixture {
 protected:
  SFXPlayer& sfx() { return *SFXPlayer::Instance(); }
  std::vector<std::string> Played() {
    std::vector<std::string> names;
    for (auto& s : engine::Audio::Recorded())
      if (s.group == "SFX") names.push_back(s.clip);
    return names;
  }
};

}  // namespace

TEST_F(SoundChoiceTest, EveryKindPurrsAtItsMaximumRelationship) {
  GameManager& gm = StartMainScene();
  for (int kind = 0; kind < kCatTypeCount; ++kind) {
    SCOPED_TRACE(std::string(kCatTypeNames[static_cast<std::size_t>(kind)]));
    auto type = static_cast<CatType>(kind);
    int max = gm.catData->GetCatRelationshipValue(type);
    // The relationship is set to this kind's own maximum, so the purr is expected even where
    // maximums differ between kinds.
    gm.CreateCat(type, "Test", Trait::Calm, Trait::Shy, max, 50, 50, false);
    engine::Audio::Recorded().clear();
    sfx().PlayCatSound(gm.cats.back()->GetComponent<Cat>());
    EXPECT_EQ(Played(), std::vector<std::string>{"purr"});
  }
}

TEST_F(SoundChoiceTest, BelowTheMaximumKomiHasItsOwnMeowAndOthersDrawEvenly) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::komiCat, "Komi", Trait::Sensitive, Trait::Shy, 10, 50, 50, false);
  Cat& komi = *gm.cats.back()->GetComponent<Cat>();
  Cat& loaf = CatAt(0);
  std::map<std::string, int> counts;
  for (int i = 0; i < 400; ++i) {
    engine::Audio::Recorded().clear();
    sfx().PlayCatSound(&komi);
    ASSERT_EQ(Played(), std::vector<std::string>{"komi_meow"});
    engine::Audio::Recorded().clear();
    sfx().PlayCatSound(&loaf);
    auto played = Played();
    // Guards played[0] below: an empty list stops the test here instead of being indexed.
    ASSERT_EQ(played.size(), 1u);
    counts[played[0]]++;
  }
  // Checked before the lookups below, because operator[] inserts a missing name and would raise
  // the size.
  EXPECT_EQ(counts.size(), 2u);
  // An even draw gives about 200 of 400 with a standard deviation of 10, so 150 lies five
  // deviations below and chance failures are very rare.
  EXPECT_GT(counts["meow"], 150);
  EXPECT_GT(counts["meow2"], 150);
  engine::Audio::Recorded().clear();
  sfx().PlayCatSound(nullptr);
  EXPECT_TRUE(Played().empty()) << "no cat, no sound";
}

TEST_F(SoundChoiceTest, SoundsAskedForInOneFrameAllPlayLayered) {
  StartMainScene();
  engine::Audio::Recorded().clear();
  sfx().PlayOpenSound();
  sfx().PlaySelectSound();
  sfx().PlayCloseSound();
  sfx().PlayStorageSound();
  // No frame runs between the four calls, so a later sound replacing an earlier one would shorten
  // this list.
  EXPECT_EQ(Played(), (std::vector<std::string>{"open", "select", "close", "storage"}));
  for (auto& s : engine::Audio::Recorded()) {
    if (s.group == "SFX") {
      EXPECT_TRUE(s.oneShot);
    }
  }
}

TEST_F(SoundChoiceTest, MusicPlaysOnceAndCarriesAcrossSceneLoads) {
  StartMainScene();
  auto musicStarts = [] {
    int n = 0;
    // The comparison adds 1 for a music entry and 0 for others.
    for (auto& s : engine::Audio::Recorded()) n += s.group == "Music";
    return n;
  };
  EXPECT_EQ(musicStarts(), 1);
  engine.LoadScene(SceneBuildData::mainGameSceneBuildIndex);
  backend.RunFrames(engine, 3);
  EXPECT_EQ(musicStarts(), 1) << "the reloaded scene's music player removed itself";
  auto* player = engine.FindFirstObjectOfType<MusicPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player, MusicPlayer::Instance());
  EXPECT_TRUE(player->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
}
