// The fade into a minigame as a hasty player meets it: from the press of Feed until the
// feeding scene has loaded the room takes no tap, touch or key. The cat the player chose
// goes to the minigame as it was, and nothing the fade hid comes back.
#include <string>

#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "minigames/FeedingMinigameManager.h"
#include "tests/support/MinigameFixture.h"

namespace {

class QuietFadeTest : public MinigameFixture {
 public:
  // What the table's rows play with.
  using MainSceneFixture::backend;
  using MainScenePlay::Frames;
  using MainScenePlay::ScreenPointOf;
  using MainScenePlay::TapCat;

  Cat* loaf = nullptr;
  Cat* pepper = nullptr;
  engine::Vector2 storePoint;
  engine::Vector2 floorPoint{300, 420};  // clear of both cats and of every window

  void ChooseLoafAndPressFeed() {
    StartMainScene();
    Frames(2);
    loaf = &CatAt(0);
    pepper = &FosterNormalCat("Pepper");
    PlaceCat(*loaf, {-2, -2, 0});
    PlaceCat(*pepper, {2, -2, 0});
    TapCat(*loaf);
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
    storePoint = ScreenPointOf("StoreButton");
    Tap("FeedButton");
    ASSERT_TRUE(GameManager::Instance()->IsTransitioning());
  }
};

// What the player does during the fade.
struct HastyCase {
  const char* name;
  void (*act)(QuietFadeTest& t);
};

class QuietFadeHasteTest : public QuietFadeTest, public ::testing::WithParamInterface<HastyCase> {};

TEST_P(QuietFadeHasteTest, TheRoomTakesNothingAndTheChosenCatGoesToTheMinigame) {
  ChooseLoafAndPressFeed();
  Frames(20);  // a third of the way to black
  ASSERT_TRUE(GameManager::Instance()->IsBlackingOut()) << "still fading";
  GetParam().act(*this);

  GameManager& gm = *GameManager::Instance();
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "the pop-up stays closed";
  EXPECT_EQ(Shown(sceneobject::kTutorialButton), nullptr) << "the help button the fade hid stays hidden";
  EXPECT_EQ(Shown(sceneobject::kSideTray), nullptr);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_EQ(gm.GetSelectedCat(), loaf) << "the chosen cat stays chosen";
  EXPECT_TRUE(loaf->IsCatActive()) << "and is not stored";
  EXPECT_FALSE(Paused(*pepper)) << "the other cat was not picked";

  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  EXPECT_EQ(gm.GetSelectedCat(), loaf) << "the minigame is for the cat the player chose";
  EXPECT_TRUE(loaf->IsCatActive());
  EXPECT_FALSE(engine.input().Gated()) << "the minigame takes input";
}

INSTANTIATE_TEST_SUITE_P(
    Haste, QuietFadeHasteTest,
    ::testing::Values(HastyCase{"TapTheChosenCatAgain", [](QuietFadeTest& t) { t.TapCat(*t.loaf); }},
                      HastyCase{"TapAnotherCat", [](QuietFadeTest& t) { t.TapCat(*t.pepper); }},
                      HastyCase{"TouchAnotherCat",
                                [](QuietFadeTest& t) {
                                  t.backend.TapTouch(t.ScreenPointOf(*t.pepper));
                                  t.Frames(2);
                                }},
                      HastyCase{"TapWhereStoreWas",
                                [](QuietFadeTest& t) {
                                  t.backend.TapScreen(t.storePoint);
                                  t.Frames(2);
                                }},
                      HastyCase{"TapTheFloor",
                                [](QuietFadeTest& t) {
                                  t.backend.TapScreen(t.floorPoint);
                                  t.Frames(2);
                                }},
                      HastyCase{"TapTheCatThenStoreThenTheFloor",
                                [](QuietFadeTest& t) {
                                  t.TapCat(*t.loaf);
                                  t.backend.TapScreen(t.storePoint);
                                  t.Frames(2);
                                  t.backend.TapScreen(t.floorPoint);
                                  t.Frames(2);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The way back is quiet too: from the right food until the room has loaded the feeding
// game takes no input, and the room's first frames take a tap on a cat.
TEST_F(QuietFadeTest, TheWayBackFromFeedingIsQuietAndTheRoomListensOnceItHasLoaded) {
  GameManager& gm = EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  ASSERT_FALSE(engine.input().Gated());
  auto* manager = FeedingMinigameManager::Instance();
  ASSERT_NE(manager, nullptr);
  manager->CorrectFoodDelivered(manager->wantedFoodType);
  Frames(1);
  EXPECT_TRUE(engine.input().Gated()) << "from the win on";
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex), 0);
  EXPECT_FALSE(engine.input().Gated()) << "the room takes input from its first frame";
  Frames(1);
  Cat& cat = *gm.GetSelectedCat();
  PlaceCat(cat, {-2, -2, 0});
  TapCat(cat);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr) << "a tap on a cat in the room selects it";
}

}  // namespace
