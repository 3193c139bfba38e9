// A game played across a restart: fostered, stored and rehomed cats, the counters and the
// history are where they were when the app comes back.
#include "core/RehomeRecord.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatStorageHandler.h"
#include "platform/ui/VirtualList.h"
#include "rehome/RehomeHistoryHandler.h"
#include "tests/support/BoardsFixture.h"

namespace {

class RestartScenarioTest : public BoardsFixture {
 protected:
  // Runs `play` on a fresh start of the app, then quits as a player closing it would.
  template <class Play>
  void RunApp(Play&& play) {
    engine::Engine run;
    engine::HeadlessBackend runScreen;
    RegisterScenes(run, Content());
    world = &run;
    screen = &runScreen;
    run.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
    RunFrames(2);
    play(*GameManager::Instance());
    run.SendApplicationQuit();
    world = &engine;
    screen = &backend;
  }
  engine::ui::VirtualList& ListOf(const std::string& window) {
    engine::GameObject& w = *Window(window);
    if (auto* storage = w.GetComponent<CatStorageHandler>()) return *storage->containerParentObject;
    return *w.GetComponent<RehomeHistoryHandler>()->containerParentObject;
  }
};

TEST_F(RestartScenarioTest, EverythingIsWhereItWasAfterARestart) {
  std::vector<std::string> names;
  RunApp([&](GameManager& gm) {
    engine::Random::ScriptInts({99});  // no unique cat on the first card
    Open(sceneobject::kDiscoverBoard);
    engine::GameObject& board = *Window(sceneobject::kDiscoverBoard);
    Tap(*Descendant(board, "DiscoverCard0"), "FosterButton");
    Tap(*Descendant(board, "DiscoverCard1"), "FosterButton");
    Tap(board, "CloseButton");
    ASSERT_EQ(gm.cats.size(), 3u);

    Open(sceneobject::kStorageList);
    Tap(*ListOf(sceneobject::kStorageList).CardAt(0), "StorageButton");  // Loaf goes to storage
    Tap(*Window(sceneobject::kStorageList), "CloseButton");
    ASSERT_FALSE(CatAt(0).IsCatActive());

    // The first fostered cat goes home with the rigged owner of the first card.
    Cat& leaving = CatAt(1);
    std::string leavingName = leaving.GetName();
    OfferThroughPopUp(leaving, {0});
    Tap(*Descendant(*Window(sceneobject::kRehomeBoard), "OwnerCard0"), "RehomeButton");
    Answer("YesButton");
    RunFrames(1);
    ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
    ASSERT_EQ(gm.cats.size(), 2u);
    for (auto& cat : gm.cats) names.push_back(cat->GetComponent<Cat>()->GetName());
    names.push_back(leavingName);
    // Quitting with the history open, to find it rebuilt on the next start.
    Open(sceneobject::kRehomeHistory);
  });

  RunApp([&](GameManager& gm) {
    ASSERT_EQ(gm.cats.size(), 2u);
    EXPECT_EQ(CatAt(0).GetName(), names[0]);
    EXPECT_EQ(CatAt(1).GetName(), names[1]);
    EXPECT_FALSE(CatAt(0).IsCatActive()) << "Loaf is still stored";
    EXPECT_TRUE(CatAt(1).IsCatActive());
    EXPECT_EQ(gm.GetNumNormalCatsFound(), 2);
    EXPECT_EQ(gm.GetNumSpecialCatsFound(), 1);
    EXPECT_EQ(gm.GetNumCatsRehomed(), 1);
    ASSERT_EQ(gm.GetRehomeRecords().size(), 1u);
    EXPECT_EQ(gm.GetRehomeRecords()[0]->GetComponent<RehomeRecord>()->GetCatName(), names[2]);

    Open(sceneobject::kRehomeHistory);
    ASSERT_EQ(ListOf(sceneobject::kRehomeHistory).Count(), 1);
    EXPECT_EQ(TextOf(*ListOf(sceneobject::kRehomeHistory).CardAt(0), "CatName"), names[2]);
    Tap(*Window(sceneobject::kRehomeHistory), "CloseButton");

    Open(sceneobject::kStorageList);
    ASSERT_EQ(ListOf(sceneobject::kStorageList).Count(), 2);
    EXPECT_EQ(TextOf(*ListOf(sceneobject::kStorageList).CardAt(0), "Label"), "Take out");
    EXPECT_EQ(TextOf(*ListOf(sceneobject::kStorageList).CardAt(1), "Label"), "Store");
    Tap(*ListOf(sceneobject::kStorageList).CardAt(0), "StorageButton");  // there is room: Loaf comes out
    EXPECT_TRUE(CatAt(0).IsCatActive());
  });
}

}  // namespace
