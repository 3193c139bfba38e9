// Saves whose values pass the loader but sit at the ends of int's range: play on them
// (offline time, frame ticks, rewards, counters) stays in range and every later save is
// written. Under UndefinedBehaviorSanitizer an overflow anywhere stops the case.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>

#include "core/PlayerData.h"
#include "core/SaveSystem.h"
#include "tests/support/GameFixture.h"

namespace {

// Each case edits an ordinary save, plays on it and states what must hold afterwards. The one test
// body writes the edited save to disk, starts the main scene on it, performs the play step, lets
// time pass and then forces a save by pausing. The expectation gets both the live cat and the save
// read back, so a value can be checked in memory and on disk. The file has to be written before
// the scene starts, since that is when it is loaded.
struct ExtremeCase {
  std::string name;
  std::function<void(PlayerData&)> edit;               // what the save holds
  std::function<void(GameManager&, Cat&)> play;        // what the player does next
  std::function<void(const Cat&, const PlayerData&)> expect;  // the cat and the next save
};

// Used where loading the save and letting time pass are the whole case.
void Nothing(GameManager&, Cat&) {}

std::vector<ExtremeCase> Cases() {
  return {
      {"RelationshipAtIntMaxIsFed", [](PlayerData& d) { d.relationshipValues[0] = INT_MAX; },
       [](GameManager&, Cat& cat) { cat.FeedCat(); },
       [](const Cat& cat, const PlayerData&) { EXPECT_EQ(cat.Relationship(), 100); }},
      {"EntertainmentAtIntMaxIsEntertained", [](PlayerData& d) { d.entertainmentValues[0] = INT_MAX; },
       [](GameManager&, Cat& cat) { cat.EntertainCat(); },
       // Back at the maximum, less the one fall of the second that follows.
       [](const Cat& cat, const PlayerData&) { EXPECT_EQ(cat.Entertainment(), 99); }},
      {"FullnessAtIntMinRoamsASecond", [](PlayerData& d) { d.fullnessValues[0] = INT_MIN; },
       [](GameManager&, Cat&) {},
       [](const Cat& cat, const PlayerData& saved) {
         // One more fall from INT_MIN would leave int's range, so the value has to be brought up
         // to 0 in the live cat and in the next save.
         EXPECT_EQ(cat.Fullness(), 0);
         EXPECT_EQ(saved.fullnessValues[0], 0);
       }},
      {"RelationshipAtIntMinIsNeglected",
       [](PlayerData& d) {
         // An empty fullness makes each fall change the relationship as well. With the test's
         // amount of -5, adding it to INT_MIN directly would overflow.
         d.relationshipValues[0] = INT_MIN;
         d.fullnessValues[0] = 0;
       },
       Nothing, [](const Cat& cat, const PlayerData&) { EXPECT_EQ(cat.Relationship(), 0); }},
      {"FullnessAtIntMinComesBackAfterAnHour",
       [](PlayerData& d) {
         d.fullnessValues[0] = INT_MIN;
         // Replaces the current time the test body puts in the save, so the cat goes through time
         // away before any frame of play.
         d.date = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);
       },
       Nothing, [](const Cat& cat, const PlayerData&) { EXPECT_EQ(cat.Fullness(), 0); }},
      {"RelationshipAtIntMinComesBackAfterAnHour",
       [](PlayerData& d) {
         d.relationshipValues[0] = INT_MIN;
         // Needed for the time away to reach the relationship, which changes only when a stat is
         // empty.
         d.fullnessValues[0] = 0;
         d.date = engine::LocalDateTime::FromCivil(2026, 12, 23, 9, 0, 0);
       },
       Nothing, [](const Cat& cat, const PlayerData&) { EXPECT_EQ(cat.Relationship(), 0); }},
      {"NormalCounterAtIntMaxFindsACat", [](PlayerData& d) { d.numNormalCatsFound = INT_MAX; },
       [](GameManager& gm, Cat&) { gm.IncrementNumCatsFound(CatType::normCat2); },
       [](const Cat&, const PlayerData& saved) { EXPECT_EQ(saved.numNormalCatsFound, INT_MAX); }},
      {"SpecialCounterAtIntMaxFindsACat", [](PlayerData& d) { d.numSpecialCatsFound = INT_MAX; },
       [](GameManager& gm, Cat&) { gm.IncrementNumCatsFound(CatType::skyCat); },
       [](const Cat&, const PlayerData& saved) { EXPECT_EQ(saved.numSpecialCatsFound, INT_MAX); }},
  };
}

class ExtremeSaveValuesTest : public GameFixture, public ::testing::WithParamInterface<ExtremeCase> {};

}  // namespace

TEST_P(ExtremeSaveValuesTest, PlayStaysInRangeAndKeepsSaving) {
  // Set before the scene starts because the cat is created during that start.
  catValues.relationshipDecreaseAmount = -5;  // a neglected cat loses relationship
  // The save describes one cat, so its per-cat lists have one element and the edits can write to
  // index 0.
  PlayerData save(1, {"Edge"}, {0}, {1}, {2}, {50}, {80}, {80}, {true}, 4, 1, 0, {}, {}, {}, {}, {5, 6},
                  engine::Clock::Now());
  GetParam().edit(save);
  const auto bytes = SaveSystem::EncodePlayerData(save);
  // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
  // before the scene loads them.
  std::ofstream(dataDir.File("playerdata.cats"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

  GameManager& gm = StartMainScene();
  ASSERT_EQ(gm.cats.size(), 1u);
  Cat& cat = CatAt(0);
  GetParam().play(gm, cat);
  // Long enough for one fall of a stat but not for two: entertainment brought back to 100 ends at
  // 99.
  RunSeconds(1.5);
  // Read after the play step because counting a found cat saves too. The difference below is then
  // the pause's save alone.
  const int savesBefore = gm.SaveCount();
  gm.OnApplicationPause(true);
  EXPECT_EQ(gm.SaveCount(), savesBefore + 1) << "the save after play is written";
  const auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved.has_value());
  GetParam().expect(cat, *saved);
}

INSTANTIATE_TEST_SUITE_P(Saves, ExtremeSaveValuesTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });
