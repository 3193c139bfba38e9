// The first minute of a new game, played on the real main scene: the tutorial opens once by
// itself, then the paw shows the next step until the player takes it (tap the cat, feed it,
// open the tray), and never again once done. A loaded save of an old player shows none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/CatAI.h"
#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/FirstMinuteHint.h"
#include "platform/Camera.h"
#include "platform/Settings.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/MinigameFixture.h"

namespace {

using Step = FirstMinuteHint::Step;

class FirstMinuteTest : public MinigameFixture {
 protected:
  // A player who has never played: no step reached yet.
  void SetUp() override {
    MinigameFixture::SetUp();
    engine::Settings::DeleteKey(FirstMinuteHint::kStepKey);
  }
  bool PawShown() { return Shown(sceneobject::kFirstMinuteHint) != nullptr; }
  // Where the paw presses, in screen pixels.
  engine::Vector2 PawTip() {
    auto* rect = Shown(sceneobject::kFirstMinuteHint)->GetComponent<engine::ui::RectTransform>();
    return rect->rootCanvas()->CanvasToScreenPoint(rect->anchoredPosition);
  }
  engine::ui::RectTransform* ChildOf(const std::string& parent, const std::string& child) {
    for (auto* rect : Shown(parent)->GetComponentsInChildren<engine::ui::RectTransform>())
      if (rect->gameObject().name == child) return rect;
    ADD_FAILURE() << parent << " has no " << child;
    return nullptr;
  }
  // The ring rings the button and the paw presses its top edge (give or take a bob).
  void ExpectHintOn(const std::string& parent, const std::string& child) {
    ASSERT_TRUE(PawShown());
    engine::ui::RectTransform* button = ChildOf(parent, child);
    ASSERT_NE(button, nullptr);
    auto* ring = Shown(sceneobject::kFirstMinuteRing)->GetComponent<engine::ui::RectTransform>();
    auto* paw = Shown(sceneobject::kFirstMinuteHint)->GetComponent<engine::ui::RectTransform>();
    const engine::Vector2 centre = button->canvasCenter();
    EXPECT_NEAR(ring->canvasCenter().x, centre.x, 1);
    EXPECT_NEAR(ring->canvasCenter().y, centre.y, 1);
    EXPECT_NEAR(paw->anchoredPosition.get().x, centre.x, 1);
    EXPECT_GT(paw->anchoredPosition.get().y, centre.y);
    EXPECT_LT(paw->anchoredPosition.get().y, centre.y + button->size().y / 2 + 20);
  }
  // Above the cat's feet, where it reads as pointing at the cat.
  void ExpectPawOnCat(Cat& cat) {
    const engine::Vector2 feet = ScreenOf(cat.gameObject());
    ASSERT_TRUE(PawShown());
    const engine::Vector2 tip = PawTip();
    EXPECT_NEAR(tip.x, feet.x, 40);
    EXPECT_GT(tip.y, feet.y);
    EXPECT_LT(tip.y, feet.y + 200);
  }
  float StoredStep() { return engine::Settings::GetFloat(FirstMinuteHint::kStepKey, -1); }
  // A new game past its tutorial, with the starter cat clear of the windows.
  Cat& NewGamePastTheTutorial() {
    StartMainScene();
    Frames(2);
    Tap(sceneobject::kTutorialText, "GotIt");
    Cat& loaf = CatAt(0);
    PlaceCat(loaf, {-1, -1.5f, 0});
    Frames(1);
    return loaf;
  }
};

TEST_F(FirstMinuteTest, ANewGameOpensTheTutorialByItselfWithThePawWaiting) {
  StartMainScene();
  Frames(2);
  EXPECT_NE(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_FALSE(PawShown()) << "the paw waits until the tutorial is closed";
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::TapCat));

  Tap(sceneobject::kTutorialText, "GotIt");
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  Frames(1);
  ExpectPawOnCat(CatAt(0));
}

TEST_F(FirstMinuteTest, ThePawFollowsTheCatAsItWalks) {
  Cat& loaf = NewGamePastTheTutorial();
  ExpectPawOnCat(loaf);
  PlaceCat(loaf, {2.5f, 0.5f, 0});
  Frames(1);
  ExpectPawOnCat(loaf);
}

// The paw keeps its place over a cat that stands still while nothing else changes; a change
// of what the camera shows moves the cat on the screen, and the paw goes with it.
struct ViewChange {
  const char* name;
  void (*change)(engine::Camera&);
};

class FirstMinuteViewTest : public FirstMinuteTest, public ::testing::WithParamInterface<ViewChange> {};

TEST_P(FirstMinuteViewTest, ThePawStaysOnAStillCatWhenTheViewChanges) {
  Cat& loaf = NewGamePastTheTutorial();
  loaf.gameObject().GetComponent<CatAI>()->SetEnabled(false);
  PlaceCat(loaf, {-4, -1.5f, 0});  // well off the middle, which a zoom leaves in place
  Frames(10);
  ExpectPawOnCat(loaf);
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  GetParam().change(*camera);
  Frames(1);
  ExpectPawOnCat(loaf);
}

INSTANTIATE_TEST_SUITE_P(
    Views, FirstMinuteViewTest,
    ::testing::Values(ViewChange{"TheCameraPans",
                                 [](engine::Camera& c) {
                                   engine::Transform& t = c.gameObject().transform();
                                   t.localPosition = t.localPosition + engine::Vector3{2.5f, 1, 0};
                                 }},
                      ViewChange{"TheCameraZoomsIn", [](engine::Camera& c) { c.orthographicSize *= 0.75f; }},
                      ViewChange{"TheCameraZoomsOut", [](engine::Camera& c) { c.orthographicSize *= 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstMinuteTest, TheTutorialOpensOnlyOnceInAGame) {
  Cat& loaf = NewGamePastTheTutorial();
  // Off to the feeding game and back: the room is built anew, the tutorial stays closed.
  TapCat(loaf);
  Tap(sceneobject::kPopUp, "FeedButton");
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  GameManager::Instance()->LeaveMinigame();
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex), 0);
  Frames(3);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
}

TEST_F(FirstMinuteTest, TappingTheCatMovesThePawOntoTheFeedButton) {
  Cat& loaf = NewGamePastTheTutorial();
  TapCat(loaf);
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::Feed));
  Frames(1);
  ExpectHintOn(sceneobject::kPopUp, "FeedButton");

  // Closing the pop-up without feeding: the paw goes back to the cat, the step stays.
  PressKey("escape");
  Frames(1);
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::Feed));
  ExpectPawOnCat(loaf);
}

// With no cat roaming there is none to tap: the paw shows the tray, where the stored cat
// waits, and goes back to the cat once it roams again, wherever the view moved meanwhile.
TEST_F(FirstMinuteTest, StoringTheOnlyCatLeavesThePawOnTheTrayWhereStorageIs) {
  Cat& loaf = NewGamePastTheTutorial();
  loaf.gameObject().GetComponent<CatAI>()->SetEnabled(false);
  const engine::Vector3 stoodAt = loaf.gameObject().transform().position();
  TapCat(loaf);
  Tap(sceneobject::kPopUp, "StoreButton");
  PressKey("escape");
  Frames(1);
  ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr);
  ExpectHintOn(sceneobject::kSideTray, "TrayTab");
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::Feed)) << "the cat is still to be fed";
  engine::Transform& camera = engine::Camera::main()->gameObject().transform();
  camera.localPosition = camera.localPosition + engine::Vector3{2.5f, 1, 0};
  Frames(2);
  ExpectHintOn(sceneobject::kSideTray, "TrayTab");

  Tap(sceneobject::kSideTray, "TrayTab");
  Frames(30);
  EXPECT_FALSE(PawShown());
  Tap("StorageButton");
  Frames(2);
  Tap(sceneobject::kStorageList, "StorageButton");  // Loaf's card: take her out
  ASSERT_TRUE(loaf.IsCatActive());
  PressKey("escape");  // the list
  PressKey("escape");  // the tray slides back
  Frames(30);
  ASSERT_EQ(Shown(sceneobject::kStorageList), nullptr);
  PlaceCat(loaf, stoodAt);  // back where she stood before, under a view that moved since
  Frames(1);
  ExpectPawOnCat(loaf);
}

TEST_F(FirstMinuteTest, FeedingThenOpeningTheTrayEndsTheHints) {
  Cat& loaf = NewGamePastTheTutorial();
  TapCat(loaf);
  Frames(1);
  // The paw sits on the feed button: the press goes through it.
  Tap(sceneobject::kPopUp, "FeedButton");
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::OpenTray));
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  GameManager::Instance()->LeaveMinigame();
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex), 0);
  Frames(3);
  ExpectHintOn(sceneobject::kSideTray, "TrayTab");

  Tap(sceneobject::kSideTray, "TrayTab");
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::Done));
  EXPECT_FALSE(PawShown());
  PressKey("escape");  // the tray slides back
  Frames(30);
  EXPECT_FALSE(PawShown());
}

// A window over the room hides the paw while it is open; the step it shows comes back after.
struct GiveWayCase {
  const char* name;
  const char* openWith;  // a key, or the name of a button to tap
  bool isKey;
};

class FirstMinuteGiveWayTest : public FirstMinuteTest, public ::testing::WithParamInterface<GiveWayCase> {};

TEST_P(FirstMinuteGiveWayTest, ThePawHidesWhileAWindowIsOpen) {
  Cat& loaf = NewGamePastTheTutorial();
  ASSERT_TRUE(PawShown());
  if (GetParam().isKey)
    PressKey(GetParam().openWith);
  else
    Tap(GetParam().openWith);
  Frames(1);
  EXPECT_FALSE(PawShown());
  PressKey("escape");
  Frames(30);
  EXPECT_EQ(StoredStep(), static_cast<float>(Step::TapCat));
  ExpectPawOnCat(loaf);
}

INSTANTIATE_TEST_SUITE_P(Windows, FirstMinuteGiveWayTest,
                         ::testing::Values(GiveWayCase{"TheTutorialAgain", sceneobject::kTutorialButton, false},
                                           GiveWayCase{"TheSideTray", "t", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstMinuteTest, ASecondNewGameAfterTheStepsShowsNone) {
  engine::Settings::SetFloat(FirstMinuteHint::kStepKey, static_cast<float>(Step::Done));
  StartMainScene();
  Frames(3);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_FALSE(PawShown());
  TapCat(CatAt(0));
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_FALSE(PawShown());
}

TEST_F(FirstMinuteTest, AGameLeftMidwayGoesOnFromTheStepReached) {
  engine::Settings::SetFloat(FirstMinuteHint::kStepKey, static_cast<float>(Step::OpenTray));
  StartMainScene();
  Frames(3);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr) << "the tutorial was seen already";
  ExpectHintOn(sceneobject::kSideTray, "TrayTab");
}

TEST_F(FirstMinuteTest, ALoadedSaveOfAnOldPlayerShowsNone) {
  ASSERT_TRUE(SaveSystem::SavePlayerData(1, {"Loaf"}, {static_cast<int>(CatType::loafCat)}, {0}, {1}, {60}, {90}, {90},
                                         {true}, 0, 1, 0, {}, {}, {}, {}, {5, 6}, engine::Clock::Now()));
  StartMainScene();
  Frames(3);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_FALSE(PawShown());
  EXPECT_FALSE(engine::Settings::HasKey(FirstMinuteHint::kStepKey));
  TapCat(CatAt(0));
  EXPECT_FALSE(PawShown());
}

}  // namespace
