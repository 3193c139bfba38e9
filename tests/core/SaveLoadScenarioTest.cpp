// The game surviving a restart: what the save file carries from one run of the app to the
// next, and the time away applied to the roaming cats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/PlayerData.h"
#include "core/RehomeRecord.h"
#include "core/SaveSystem.h"
#include "platform/Log.h"
#include "tests/support/GameFixture.h"

namespace {

// Each test moves state between runs of the app through one file, playerdata.cats in the fixture's
// data folder. A test either lets a RunApp session write that file when it quits, or encodes a
// record and puts it there before the game starts. It then looks at the next session's GameManager
// or at the decoded record. A save must therefore be in place before the RunApp or StartMainScene
// that is to load it.
class SaveLoadScenarioTest : public GameFixture {
 protected:
  std::string SavePath() const { return dataDir.File("playerdata.cats"); }
  // A missing save fails the test without ending it; the empty record returned then lets the
  // remaining checks run.
  PlayerData SavedRecord() {
    auto data = SaveSystem::LoadPlayerData();
    EXPECT_TRUE(data.has_value());
    return data.value_or(PlayerData{});
  }
  // Writes a save directly, as an earlier run would have left it.
  void WriteSave(const PlayerData& data) {
    auto bytes = SaveSystem::EncodePlayerData(data);
    // Opening the stream truncates the file, so a save left by a previous run is replaced whole.
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a game starts.
    std::ofstream(SavePath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                        static_cast<std::streamsize>(bytes.size()));
  }
  // The first `roaming` cats are flagged active. The index itself serves as type and traits, with
  // no wrapping, so this suits only small rosters. The date is now, so a test that wants time away
  // must change it afterwards.
  static PlayerData Roster(int cats, int roaming) {
    PlayerData d;
    d.numCats = cats;
    for (int i = 0; i < cats; ++i) {
      d.catTypes.push_back(i);
      d.firstTraits.push_back(i);
      d.secondTraits.push_back(i + 1);
      d.relationshipValues.push_back(50);
      d.fullnessValues.push_back(80);
      d.entertainmentValues.push_back(80);
      d.names.push_back("Cat " + std::to_string(i));
      d.activeStates.push_back(i < roaming);
    }
    d.numSpecialCatsFound = 1;
    d.numNormalCatsFound = cats - 1;
    d.availableUniqueCats = {5, 6};
    d.date = engine::Clock::Now();
    return d;
  }
};

}  // namespace

TEST_F(SaveLoadScenarioTest, ARestartRebuildsTheWholeGame) {
  RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
    gm.CreateCat(CatType::skyCat, "Sky", Trait::Friendshaped, Trait::Capricious, 0, 80, 80, true);
    gm.IncrementNumCatsFound(CatType::skyCat);
    gm.CreateCat(CatType::normCat3, "Pepper", Trait::Calm, Trait::Shy, 0, 80, 80, true);
    gm.IncrementNumCatsFound(CatType::normCat3);
    gm.CreateCat(CatType::normCat4, "Bean", Trait::Lazy, Trait::Round, 7, 60, 40, true);  // stored: 3 roam
    gm.IncrementNumCatsFound(CatType::normCat4);
    // Loaf is at 0 and Sky at 1, so index 2 is Pepper. Removing it moves Bean from 3 to 2, which
    // is where the second run looks for it.
    gm.RehomeCat(*gm.cats[2], "Ada", 4);
    gm.IncrementNumCatsRehomed();
    // Storing a cat saves nothing by itself; the save on quit keeps it.
    gm.MakeCatInactive(*gm.cats[0], true);
  });
  // Must be read between the two runs, because the second one saves over the file when it quits.
  PlayerData before = SavedRecord();

  RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
    ASSERT_EQ(gm.cats.size(), 3u);
    const char* names[] = {"Loaf", "Sky", "Bean"};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(gm.cats[i]->GetComponent<Cat>()->GetName(), names[i]);
    EXPECT_FALSE(gm.cats[0]->GetComponent<Cat>()->IsCatActive()) << "stored before quitting";
    EXPECT_EQ(gm.cats[0]->transform().position(), engine::Vector3(-100, -100, 0));
    EXPECT_FALSE(gm.cats[2]->GetComponent<Cat>()->IsCatActive()) << "created stored, never taken out";
    EXPECT_EQ(gm.cats[2]->GetComponent<Cat>()->Relationship(), 7);
    EXPECT_EQ(gm.GetNumNormalCatsFound(), 2);
    EXPECT_EQ(gm.GetNumSpecialCatsFound(), 2);
    EXPECT_EQ(gm.GetNumCatsRehomed(), 1);
    ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
    auto* record = gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>();
    EXPECT_EQ(record->GetCatName(), "Pepper");
    EXPECT_EQ(record->GetOwnerName(), "Ada");
    EXPECT_EQ(record->GetOwnerIndex(), 4);
    // The comparison includes order. Sky's type is no longer in the pool.
    EXPECT_EQ(gm.GetAvailableUniqueCats(),
              (std::vector<CatType>{CatType::frogCat, CatType::komiCat, CatType::momoCat, CatType::witchCat}));
    // Only Sky still roams: Loaf was stored, Pepper rehomed and Bean never taken out.
    EXPECT_EQ(gm.currentActiveCats, 1);
  });
  // Loading and saving at once gives back the same record, the date aside.
  PlayerData after = SavedRecord();
  // Each save carries its own time, so the date is levelled to let the whole-record comparison
  // cover everything else.
  before.date = after.date;
  EXPECT_EQ(after, before);
}

TEST_F(SaveLoadScenarioTest, SavedRoamingFlagsBeyondTheLimitAreStoredAndGetNoDecay) {
  PlayerData five = Roster(5, 5);
  five.date = engine::Clock::Now().AddSeconds(-10);
  WriteSave(five);
  GameManager& gm = StartMainScene();
  ASSERT_EQ(gm.cats.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    Cat& c = CatAt(i);
    EXPECT_EQ(c.IsCatActive(), i < 3);
    // Ten procs take 80 down to 70 for cats 0 to 2. Cats 3 and 4 were saved as roaming too, but
    // end up stored and keep their 80.
    EXPECT_EQ(c.Fullness(), i < 3 ? 70 : 80) << "ten seconds away, one-second procs, roaming only";
  }
  EXPECT_EQ(gm.currentActiveCats, 3);
  EXPECT_EQ(gm.SaveCount(), 0) << "a loaded game does not save at once";
}

TEST_F(SaveLoadScenarioTest, TimeAwayTable) {
  struct Case {
    double secondsAway;  // negative: the save is dated in the future
    int expectedFullness;
  };
  // Only whole seconds count: 59.9 gives 59 procs, 80 - 59 = 21, and 0.5 gives none. A save from
  // the future changes nothing, and a very long absence stops at 0.
  const Case cases[] = {{59.9, 21}, {60, 20}, {0.5, 80}, {-3600, 80}, {1e9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsAway);
    PlayerData one = Roster(1, 1);
    one.date = engine::Clock::Now().AddSeconds(-c.secondsAway);
    // Written anew for each case, since the previous case's run saved its own state on quitting.
    WriteSave(one);
    RunApp([&](GameManager&, engine::Engine&, engine::HeadlessBackend&) {
      Cat& cat = *GameManager::Instance()->cats[0]->GetComponent<Cat>();
      // The first frame's own tick adds at most nothing here: procs are a second apart.
      EXPECT_EQ(cat.Fullness(), c.expectedFullness);
    });
  }
}

TEST_F(SaveLoadScenarioTest, PoolOrderAnEmptyPoolAndValuesAboveTheMaximumSurvive) {
  PlayerData d = Roster(2, 2);
  // Deliberately unsorted, so a load that sorted or rebuilt the pool would show.
  d.availableUniqueCats = {10, 5, 8};
  d.relationshipValues[1] = 999;
  WriteSave(d);
  RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
    EXPECT_EQ(gm.GetAvailableUniqueCats(), (std::vector<CatType>{CatType::witchCat, CatType::frogCat, CatType::momoCat}));
    Cat& high = *gm.cats[1]->GetComponent<Cat>();
    EXPECT_EQ(high.Relationship(), 999) << "kept until the stat next changes";
    // A change of zero still applies the limit, bringing 999 down to 100.
    high.ModifyRelationship(0);
    EXPECT_EQ(high.Relationship(), 100);
    // This empties the game's own list, not a copy, so the save on quit carries an empty pool into
    // the next run.
    gm.GetAvailableUniqueCats().clear();
  });
  RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
    EXPECT_TRUE(gm.GetAvailableUniqueCats().empty()) << "an emptied pool stays empty";
  });
}

TEST_F(SaveLoadScenarioTest, AnUnreadableSaveStartsANewGameAndIsKeptAside) {
  // The length is given because the literal contains zero bytes; without it the string would end
  // at the first one and be empty.
  const std::vector<std::string> files = {"garbage", std::string("\0\1\0\0\0\xff\xff\xff\xff", 9)};
  for (const std::string& junk : files) {
    std::ofstream(SavePath(), std::ios::binary) << junk;
    engine::LogCapture log;
    RunApp([&](GameManager& gm, engine::Engine&, engine::HeadlessBackend&) {
      ASSERT_EQ(gm.cats.size(), 1u);
      EXPECT_EQ(gm.cats[0]->GetComponent<Cat>()->GetName(), "Loaf");
    });
    int kept = 0;
    for (auto& entry : std::filesystem::directory_iterator(dataDir.path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind("playerdata.cats.unreadable-", 0) != 0) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // The folder can still hold the file kept in the previous pass, so only a kept file with
      // exactly this pass's bytes counts.
      kept += body == junk;
    }
    EXPECT_EQ(kept, 1) << "the unreadable file is kept whole beside the new save";
    EXPECT_EQ(log.Lines().size(), 1u) << "one line says so";
    EXPECT_TRUE(SaveSystem::LoadPlayerData().has_value()) << "the new game's save is readable";
  }
}
