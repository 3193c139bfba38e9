// The game manager's rules for the roster, the counters and the selection, as a player meets
// them through the main scene.
#include <gtest/gtest.h>

#include "core/RehomeRecord.h"
#include "core/SaveSystem.h"
#include "tests/support/GameFixture.h"

namespace {
// The cases start the real main scene, call the game manager directly and read the roster, the
// counters and the number of saves back from it. The roaming count, the list of active cats and
// each cat's own flag describe the same fact and have to move together. Destruction takes effect
// only when a frame runs, so a case that looks for a vanished object runs one first. Cases about
// saving compare save counts, so any additional save on the way would break them.
class GameManagerTest : public GameFixture {};

// Returns a copy, so a pool taken before a find does not follow later changes.
std::vector<CatType> Pool(GameManager& gm) { return gm.GetAvailableUniqueCats(); }
// Vectors compare in order, so a pool with the same kinds in another sequence fails. Loaf's kind
// is absent although it is unique too.
const std::vector<CatType> kFullPool = {CatType::frogCat, CatType::komiCat, CatType::momoCat, CatType::skyCat,
                                        CatType::witchCat};
}  // namespace

TEST_F(GameManagerTest, FirstStartGivesLoafTheCountersThePoolAndASaveAtOnce) {
  GameManager& gm = StartMainScene();
  ASSERT_EQ(gm.cats.size(), 1u);
  Cat& loaf = CatAt(0);
  EXPECT_EQ(loaf.GetName(), "Loaf");
  EXPECT_EQ(loaf.GetCatType(), CatType::loafCat);
  EXPECT_EQ(loaf.GetFirstTrait(), Trait::Loyal);
  EXPECT_EQ(loaf.GetSecondTrait(), Trait::Intelligent);
  EXPECT_EQ(loaf.Relationship(), 0);
  EXPECT_EQ(loaf.MaxRelationship(), 150.0f) << "the maximum comes from the catalogue";
  EXPECT_TRUE(loaf.IsCatActive());
  EXPECT_EQ(gm.currentActiveCats, 1);
  EXPECT_EQ(gm.GetNumNormalCatsFound(), 0);
  // Loaf already counts as a found special cat, so the special counter starts at 1 and the first
  // special find makes it 2.
  EXPECT_EQ(gm.GetNumSpecialCatsFound(), 1);
  EXPECT_EQ(gm.GetNumCatsRehomed(), 0);
  EXPECT_EQ(Pool(gm), kFullPool);
  EXPECT_TRUE(engine::Files::Exists(dataDir.File("playerdata.cats")));
  // Starting a new game writes exactly one save, the base for the automatic save case below.
  EXPECT_EQ(gm.SaveCount(), 1);
  // The start position may be any point of the spawn area, so only its bounds are checked.
  engine::Vector3 p = loaf.gameObject().transform().position();
  EXPECT_GE(p.x, area->xMinSpawn);
  EXPECT_LE(p.x, area->xMaxSpawn);
  EXPECT_GE(p.y, area->yMinSpawn);
  EXPECT_LE(p.y, area->yMaxSpawn);
  EXPECT_TRUE(loaf.gameObject().IsPersistent());
}

TEST_F(GameManagerTest, FosteringIntoAFullRoamingListStoresTheCatAtTheParkingPosition) {
  GameManager& gm = StartMainScene();
  Foster(CatType::normCat1);
  Foster(CatType::normCat2);
  // Loaf and the two fostered cats fill the room: three is the limit at which CanActivateMoreCats
  // turns false.
  EXPECT_EQ(gm.currentActiveCats, 3);
  EXPECT_FALSE(gm.CanActivateMoreCats());
  Cat& fourth = Foster(CatType::normCat3);
  EXPECT_FALSE(fourth.IsCatActive());
  // A stored cat keeps its object and its place in the roster. It is only moved far away from the
  // room.
  EXPECT_EQ(fourth.gameObject().transform().position(), engine::Vector3(-100, -100, 0));
  EXPECT_EQ(gm.currentActiveCats, 3);
  EXPECT_EQ(gm.activeCats.size(), 3u);
  EXPECT_EQ(gm.cats.size(), 4u);
  // The limit lives in the callers: the operation itself roams a fourth cat.
  gm.MakeCatActive(fourth.gameObject(), true);
  EXPECT_EQ(gm.currentActiveCats, 4);
  EXPECT_TRUE(fourth.IsCatActive());
  EXPECT_NE(fourth.gameObject().transform().position(), engine::Vector3(-100, -100, 0));
}

TEST_F(GameManagerTest, StoringAndTakingOutMovesTheCatAndKeepsTheCount) {
  GameManager& gm = StartMainScene();
  Cat& loaf = CatAt(0);
  gm.MakeCatInactive(loaf.gameObject(), true);
  EXPECT_FALSE(loaf.IsCatActive());
  // The count and the list are separate members, so storing has to update both.
  EXPECT_EQ(gm.currentActiveCats, 0);
  EXPECT_TRUE(gm.activeCats.empty());
  EXPECT_EQ(loaf.gameObject().transform().position(), engine::Vector3(-100, -100, 0));
  gm.MakeCatActive(loaf.gameObject(), true);
  EXPECT_EQ(gm.currentActiveCats, 1);
  engine::Vector3 p = loaf.gameObject().transform().position();
  EXPECT_GE(p.x, area->xMinSpawn);
  EXPECT_LE(p.y, area->yMaxSpawn);
}

TEST_F(GameManagerTest, RehomingRecordsTheCatAndFreesItsPlaceOnlyIfItRoamed) {
  GameManager& gm = StartMainScene();
  // The false stores the cat although the room still has places.
  Cat& stored = Foster(CatType::normCat1, false);
  // The Ref turns false once its object is destroyed, whereas the plain Cat reference could not be
  // asked. It has to be taken while the cat still exists.
  engine::Ref<engine::GameObject> storedGO(stored.gameObject());
  EXPECT_EQ(gm.currentActiveCats, 1);

  gm.RehomeCat(stored.gameObject(), "Ada", 3);
  EXPECT_EQ(gm.currentActiveCats, 1) << "a stored cat held no roaming place";
  EXPECT_EQ(gm.rehomeRecords.size(), 1u);
  EXPECT_EQ(gm.GetNumCatsRehomed(), 0) << "counting is the rehome board's next call";
  gm.IncrementNumCatsRehomed();
  EXPECT_EQ(gm.GetNumCatsRehomed(), 1);

  Cat& loaf = CatAt(0);
  engine::Ref<engine::GameObject> loafGO(loaf.gameObject());
  gm.RehomeCat(loaf.gameObject(), "Bo", 5);
  EXPECT_EQ(gm.currentActiveCats, 0);
  EXPECT_TRUE(gm.CanActivateMoreCats());
  // The roster drops the cat within the call, while the object itself lives on until the next
  // frame.
  EXPECT_TRUE(gm.cats.empty());
  backend.RunFrames(engine, 1);
  EXPECT_FALSE(loafGO) << "the rehomed cat is destroyed";
  EXPECT_FALSE(storedGO);

  ASSERT_EQ(gm.GetRehomeRecords().size(), 2u);
  // Records stay in the order of rehoming, so index 1 is Loaf and index 0 the stored cat.
  auto* second = gm.GetRehomeRecords()[1]->GetComponent<RehomeRecord>();
  EXPECT_EQ(second->GetCatName(), "Loaf");
  EXPECT_EQ(second->GetCatType(), CatType::loafCat);
  EXPECT_EQ(second->GetOwnerName(), "Bo");
  EXPECT_EQ(second->GetOwnerIndex(), 5);
  EXPECT_TRUE(gm.GetRehomeRecords()[0]->IsPersistent());
}

TEST_F(GameManagerTest, CountingFindsTable) {
  struct Case {
    CatType kind;
    int normal, special;
    bool leavesPool;
  };
  // The counters start at 0 normal and 1 special. skyCat therefore gives 0 and 2 and shrinks the
  // pool from 5 to 4, while normCat4 gives 1 and 1 and leaves the pool at 5.
  const Case cases[] = {
      {CatType::normCat4, 1, 1, false},
      {CatType::skyCat, 0, 2, true},
      {CatType::loafCat, 0, 2, false},  // a unique kind not in the pool still counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CatTypeName(c.kind)));
    GameManager& gm = StartMainScene();
    int saves = gm.SaveCount();
    gm.IncrementNumCatsFound(c.kind);
    EXPECT_EQ(gm.GetNumNormalCatsFound(), c.normal);
    EXPECT_EQ(gm.GetNumSpecialCatsFound(), c.special);
    auto pool = Pool(gm);
    // Holds for every row: skyCat has just been taken out, and the other two kinds were never in
    // the pool. The size check below tells these apart.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), c.kind), 0);
    EXPECT_EQ(pool.size(), c.leavesPool ? 4u : 5u);
    EXPECT_EQ(gm.SaveCount(), saves + 1) << "every count saves";
    // Next case starts from a fresh game.
    engine.Destroy(gm.gameObject());
    // The cats outlive the manager, so they are destroyed one by one. Reading gm here still works
    // because its object goes only with the frame run below.
    for (auto& cat : gm.cats) engine.Destroy(*cat);
    backend.RunFrames(engine, 1);
    // Without this the next row would load the previous row's counters and pool instead of
    // starting a new game.
    engine::Files::Remove(dataDir.File("playerdata.cats"));
  }
}

TEST_F(GameManagerTest, FeedingAndEntertainingReachOnlyTheSelectedLiveCat) {
  GameManager& gm = StartMainScene();
  Cat& loaf = CatAt(0);
  // Low values leave room for the gains to show. Feeding takes fullness from 10 to 95 and each
  // reward adds 10 to the relationship, giving 20 and then 30.
  loaf.InitCatValues("Loaf", Trait::Loyal, Trait::Intelligent, 150, 10, 10, 10, CatType::loafCat);
  gm.IncreaseSelectedCatFullness();  // nothing selected yet
  gm.IncreaseSelectedCatEntertainment();
  EXPECT_EQ(loaf.Fullness(), 10);
  EXPECT_EQ(loaf.Relationship(), 10);

  gm.SetSelectedCat(&loaf);
  gm.IncreaseSelectedCatFullness();
  EXPECT_EQ(loaf.Fullness(), 95);
  EXPECT_EQ(loaf.Relationship(), 20);
  gm.IncreaseSelectedCatEntertainment();
  EXPECT_EQ(loaf.Entertainment(), 100);
  EXPECT_EQ(loaf.Relationship(), 30);

  Cat& other = Foster(CatType::normCat1);
  gm.SetSelectedCat(&other);
  gm.RehomeCat(other.gameObject(), "Cy", 0);
  backend.RunFrames(engine, 1);
  EXPECT_EQ(gm.GetSelectedCat(), nullptr) << "a destroyed cat counts as none";
  gm.IncreaseSelectedCatFullness();  // must not crash or feed anyone
  EXPECT_EQ(loaf.Relationship(), 30);
}

TEST_F(GameManagerTest, ReloadingTheMainSceneKeepsThePersistentManagerAndTheRoster) {
  GameManager& gm = StartMainScene();
  Foster(CatType::normCat2);
  // Foster adds the cat without counting it, so the find is counted here to give the counter a
  // value that has to survive the reload.
  gm.IncrementNumCatsFound(CatType::normCat2);
  engine.LoadScene(SceneBuildData::feedingSceneBuildIndex);
  backend.RunFrames(engine, 1);
  engine.LoadScene(SceneBuildData::mainGameSceneBuildIndex);
  // The main scene brings its own manager along, and that copy needs the frames to remove itself.
  backend.RunFrames(engine, 2);
  EXPECT_EQ(GameManager::Instance(), &gm);
  EXPECT_EQ(engine.FindObjectsOfType<GameManager>().size(), 1u) << "the new copy removed itself";
  EXPECT_EQ(gm.cats.size(), 2u);
  EXPECT_EQ(gm.GetNumNormalCatsFound(), 1);
  EXPECT_EQ(gm.GetNumSpecialCatsFound(), 1);
  EXPECT_EQ(CatAt(1).GetName(), "Foster");
}

TEST_F(GameManagerTest, AutomaticSaveEveryThirtySecondsOutsideMinigames) {
  GameManager& gm = StartMainScene();
  EXPECT_EQ(gm.SaveCount(), 1);
  RunSeconds(29);
  EXPECT_EQ(gm.SaveCount(), 1);
  // Now 30.5 seconds in all, so the save happens and about half a second is carried over.
  RunSeconds(1.5);
  EXPECT_EQ(gm.SaveCount(), 2);
  // Into a minigame as the pop-up's button asks for it: the move saves at its start, and
  // the second it takes before the minigame loads is still time in the room.
  gm.LoadFeedingMiniGame();
  ASSERT_TRUE(backend.RunUntil(engine, [&] { return engine.ActiveSceneBuildIndex() == SceneBuildData::feedingSceneBuildIndex; }, 120));
  ASSERT_TRUE(gm.IsMinigameActive());
  EXPECT_EQ(gm.SaveCount(), 3);
  // Four times the saving interval, so a timer that ran during the minigame could not go
  // unnoticed.
  RunSeconds(120);
  EXPECT_EQ(gm.SaveCount(), 3) << "minigame time does not count";
  gm.LoadMainScene();  // the minigame's end; the way back saves
  backend.RunFrames(engine, 1);
  ASSERT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  EXPECT_EQ(gm.SaveCount(), 4);
  // About a second and a half was gathered before the minigame: the rest of the thirty follows.
  RunSeconds(27.5);
  // About 1.5 seconds carried over plus 27.5 make 29, still short of thirty. The 2 seconds below
  // pass the mark.
  EXPECT_EQ(gm.SaveCount(), 4);
  RunSeconds(2);
  EXPECT_EQ(gm.SaveCount(), 5);
}

TEST_F(GameManagerTest, LeavingTheAppSavesOnPauseFocusLossAndQuit) {
  GameManager& gm = StartMainScene();
  int saves = gm.SaveCount();
  backend.SendPause(true);
  backend.SendFocus(false, 0);
  backend.SendPause(false, 1);
  backend.SendFocus(true, 1);
  // The queued pause and focus events are handled while frames run, so the count is read only
  // afterwards.
  backend.RunFrames(engine, 2);
  EXPECT_EQ(gm.SaveCount(), saves + 2) << "pausing and losing focus each save; coming back does not";
  engine.SendApplicationQuit();
  EXPECT_EQ(gm.SaveCount(), saves + 3);
}
