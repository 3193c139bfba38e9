// The way out of both minigames, as a player takes it: the back badge in the corner or the
// close-window key, at any moment of the game. Each leads through the fade back to the room
// with the selected cat's stats as they were when the game began, in the game and in the
// save, and the cat released from its selected pose.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "content/GameInput.h"
#include "core/Cat.h"
#include "core/SaveSystem.h"
#include "core/CatAI.h"
#include "core/SceneObjectNames.h"
#include "minigames/Draggable.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/PettingGameManager.h"
#include "minigames/TargetCircleScript.h"
#include "platform/Settings.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;

namespace {

enum class Way { EscapeKey, BackBadge };
enum class Moment { AtOnce, WhileTheCatRefusesAFood, WhileAFoodIsCarried, AfterSomePresses, AfterAStrike };

struct Stats {
  int fullness, relationship, entertainment;
  bool operator==(const Stats&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Stats& s) {
  return os << "{fullness " << s.fullness << ", relationship " << s.relationship << ", entertainment "
            << s.entertainment << "}";
}

class WayOutTest : public MinigameFixture {
 protected:
  // Loaf, hungry and bored, tapped in the room; then the pop-up's button into the minigame.
  void EnterWithLoafTapped(int scene) {
    StartMainScene();
    Cat& loaf = CatAt(0);
    loaf._fullness = 30;
    loaf._entertainment = 30;
    PlaceCat(loaf, {-2, -2, 0});
    TapCat(loaf);
    ASSERT_TRUE(Paused(loaf));
    Tap(scene == SceneBuildData::feedingSceneBuildIndex ? "FeedButton" : "PetButton");
    ASSERT_GT(RunUntilScene(scene), 0);
    Frames(1);
    atStart = StatsOf(loaf);
  }
  static Stats StatsOf(const Cat& cat) { return {cat.Fullness(), cat.Relationship(), cat.Entertainment()}; }
  static std::optional<Stats> SavedStats() {
    std::optional<PlayerData> saved = SaveSystem::LoadPlayerData();
    if (!saved) return std::nullopt;
    return Stats{saved->fullnessValues.at(0), saved->relationshipValues.at(0), saved->entertainmentValues.at(0)};
  }
  void Leave(Way way) {
    if (way == Way::EscapeKey)
      PressKey("escape");
    else
      Tap("BackButton");
  }
  bool BlackoutIsBlack() {
    GameObject* blackout = engine::FindWithTag("Blackout");
    return blackout && engine::Color::Black().ApproximatelyEquals(blackout->GetComponent<engine::SpriteRenderer>()->color);
  }
  // From the moment the player left: the screen turns black, and a second later the room.
  void ExpectTheFadeBackToTheRoom(double leftAt) {
    const double blackAt = RunUntil([&] { return BlackoutIsBlack(); }, {1.0f / 60}, 2);
    ASSERT_GT(blackAt, 0) << "the screen fades to black first";
    EXPECT_NEAR(blackAt - leftAt, 1.0, 3.0 / 60);
    EXPECT_NE(engine.ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
    const double backAt = RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 2);
    ASSERT_GT(backAt, 0);
    EXPECT_NEAR(backAt - blackAt, 1.0, 2.0 / 60);
    Frames(1);
  }
  void ExpectTheRoomAsTheGameBegan() {
    GameManager& gm = *GameManager::Instance();
    EXPECT_FALSE(gm.IsMinigameActive());
    Cat& loaf = CatAt(0);
    EXPECT_EQ(StatsOf(loaf), atStart) << "nothing gained, nothing lost";
    EXPECT_EQ(SavedStats(), atStart) << "and the save says the same";
    EXPECT_FALSE(Paused(loaf)) << "the cat is released from its selected pose";
    EXPECT_FALSE(loaf.gameObject().GetComponent<CatAI>()->isAngry) << "nothing was taken from her, so she is not cross";
    EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
    // And she roams again: an angry cat would stand where she is for good.
    const engine::Vector3 from = loaf.gameObject().transform().position();
    EXPECT_GT(RunUntil([&] { return engine::Vector3::Distance(loaf.gameObject().transform().position(), from) > 0.1f; },
                       {1.0f / 60}, 60),
              0)
        << "she walks off within a minute";
  }

  Stats atStart{};
};

struct WayOutCase {
  const char* name;
  int scene;
  Way way;
  Moment moment;
};

class WayOutAtAnyMomentTest : public WayOutTest, public ::testing::WithParamInterface<WayOutCase> {
 protected:
  FeedingMinigameManager& feeding() { return *FeedingMinigameManager::Instance(); }
  PettingGameManager& petting() { return *engine.FindFirstObjectOfType<PettingGameManager>(); }
  GameObject& WrongFood() {
    for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken})
      if (t != feeding().wantedFoodType) return *FoodItem(t);
    return *FoodItem(FoodType::Shrimp);
  }
  void TapCircle() {
    auto* circle = engine.FindFirstObjectOfType<TargetCircleScript>();
    ASSERT_NE(circle, nullptr);
    backend.TapScreen(ScreenOf(circle->gameObject()));
    Frames(2);
  }
  // Plays up to the moment of the case.
  void PlayUntil(Moment moment) {
    switch (moment) {
      case Moment::AtOnce: break;
      case Moment::WhileTheCatRefusesAFood:
        backend.DragScreen(ScreenOf(WrongFood()), ScreenOf(*engine::FindWithTag("ValidDrop")), 12);
        ASSERT_GT(RunUntil([&] { return feeding().isCatMad; }, {1.0f / 60}, 2), 0);
        break;
      case Moment::WhileAFoodIsCarried: {
        // Pressed on the wanted food and carried half way to the cat, and held there.
        const engine::Vector2 from = ScreenOf(*FoodItem(feeding().wantedFoodType));
        const engine::Vector2 to = ScreenOf(*engine::FindWithTag("ValidDrop"));
        for (int i = 0; i <= 8; ++i)
          backend.At(i, [p = from + (to - from) * (static_cast<float>(i) / 16)](engine::Engine& e) {
            e.input().SetMousePosition(p);
            e.input().SetMouseButton(0, true);
          });
        Frames(10);
        ASSERT_TRUE(FoodItem(feeding().wantedFoodType)->GetComponent<Draggable>()->IsDragging());
        break;
      }
      case Moment::AfterSomePresses:
        for (int i = 0; i < 3; ++i) TapCircle();
        ASSERT_EQ(petting().score, 3 * petting().pointGain);
        break;
      case Moment::AfterAStrike:
        ASSERT_GT(RunUntil([&] { return petting().strikes == 1; }, {1.0f / 60}, 4), 0);
        break;
    }
  }
};

TEST_P(WayOutAtAnyMomentTest, LeadsThroughTheFadeToTheRoomAsTheGameBegan) {
  const WayOutCase& c = GetParam();
  EnterWithLoafTapped(c.scene);
  ASSERT_NE(Shown("BackButton"), nullptr) << "the way out is in sight";
  PlayUntil(c.moment);
  Leave(c.way);
  const double leftAt = engine.time().time;
  if (c.moment == Moment::WhileAFoodIsCarried) {
    // Let go on the cat while the screen darkens: the food feeds nobody.
    const engine::Vector2 cat = ScreenOf(*engine::FindWithTag("ValidDrop"));
    backend.At(0, [cat](engine::Engine& e) { e.input().SetMousePosition(cat); });
    backend.At(2, [cat](engine::Engine& e) { e.input().SetMouseButton(0, false); });
    Frames(10);
    EXPECT_FALSE(feeding().isCatHappy);
  }
  ExpectTheFadeBackToTheRoom(leftAt - 2.0 / 60);
  ExpectTheRoomAsTheGameBegan();
}

INSTANTIATE_TEST_SUITE_P(
    BothGames, WayOutAtAnyMomentTest,
    ::testing::Values(
        WayOutCase{"FeedingByEscapeAtOnce", SceneBuildData::feedingSceneBuildIndex, Way::EscapeKey, Moment::AtOnce},
        WayOutCase{"FeedingByTheBadgeAtOnce", SceneBuildData::feedingSceneBuildIndex, Way::BackBadge, Moment::AtOnce},
        WayOutCase{"FeedingByTheBadgeWhileTheCatRefusesAFood", SceneBuildData::feedingSceneBuildIndex, Way::BackBadge,
                   Moment::WhileTheCatRefusesAFood},
        WayOutCase{"FeedingByEscapeWhileAFoodIsCarried", SceneBuildData::feedingSceneBuildIndex, Way::EscapeKey,
                   Moment::WhileAFoodIsCarried},
        WayOutCase{"PettingByEscapeAtOnce", SceneBuildData::pettingSceneBuildIndex, Way::EscapeKey, Moment::AtOnce},
        WayOutCase{"PettingByTheBadgeAfterSomePresses", SceneBuildData::pettingSceneBuildIndex, Way::BackBadge,
                   Moment::AfterSomePresses},
        WayOutCase{"PettingByEscapeAfterAStrike", SceneBuildData::pettingSceneBuildIndex, Way::EscapeKey,
                   Moment::AfterAStrike}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the game is won its ending holds the input shut: the close-window key and the back
// badge pressed while the ending shows change nothing, the gain is kept (also by a save written
// in the meantime) and the room comes when the ending says.
struct GainCase {
  const char* name;
  int scene;
};

class WayOutAfterAGainTest : public WayOutTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(WayOutAfterAGainTest, IsShutWhileTheEndingShows) {
  EnterWithLoafTapped(GetParam().scene);
  Cat& loaf = CatAt(0);
  if (GetParam().scene == SceneBuildData::feedingSceneBuildIndex) {
    auto& feeding = *FeedingMinigameManager::Instance();
    GameObject& food = *FoodItem(feeding.wantedFoodType);
    backend.DragScreen(ScreenOf(food), ScreenOf(*engine::FindWithTag("ValidDrop")), 12);
    ASSERT_GT(RunUntil([&] { return feeding.isCatHappy; }, {1.0f / 60}, 2), 0);
  } else {
    auto& petting = *engine.FindFirstObjectOfType<PettingGameManager>();
    while (petting.score < petting.pointWin) {
      auto* circle = engine.FindFirstObjectOfType<TargetCircleScript>();
      ASSERT_NE(circle, nullptr);
      backend.TapScreen(ScreenOf(circle->gameObject()));
      Frames(2);
    }
  }
  const Stats gained = StatsOf(loaf);
  ASSERT_NE(gained, atStart) << "the game gave the cat something";
  // The app sent to the background and back meanwhile saves the gain.
  backend.SendPause(true, 0);
  backend.SendPause(false, 1);
  Frames(30);  // the ending shows; its fade has not begun
  ASSERT_EQ(SavedStats(), gained);
  PressKey("escape");
  Tap("BackButton");
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 8), 0);
  Frames(1);
  EXPECT_FALSE(GameManager::Instance()->IsMinigameActive());
  EXPECT_EQ(StatsOf(CatAt(0)), gained) << "the win is kept";
  EXPECT_EQ(SavedStats(), gained) << "and the save says the same";
}

INSTANTIATE_TEST_SUITE_P(BothGames, WayOutAfterAGainTest,
                         ::testing::Values(GainCase{"FedTheWantedFood", SceneBuildData::feedingSceneBuildIndex},
                                           GainCase{"WonThePetting", SceneBuildData::pettingSceneBuildIndex}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the selected cat was given before the player leaves is taken back: the stats,
// and the save (also one written in the meantime), are those the game began with. A
// minigame's own gains come with its ending, which takes no input, so here the gain is given
// through the game manager while the way out is still open.
class WayOutAfterAGivenGainTest : public WayOutTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(WayOutAfterAGivenGainTest, TakesBackWhatTheCatWasGiven) {
  EnterWithLoafTapped(GetParam().scene);
  Cat& loaf = CatAt(0);
  GameManager& gm = *GameManager::Instance();
  if (GetParam().scene == SceneBuildData::feedingSceneBuildIndex)
    gm.IncreaseSelectedCatFullness();
  else
    gm.IncreaseSelectedCatEntertainment();
  ASSERT_NE(StatsOf(loaf), atStart) << "the cat was given something";
  backend.SendPause(true, 0);
  backend.SendPause(false, 1);
  Frames(3);
  ASSERT_EQ(SavedStats(), StatsOf(loaf));
  PressKey("escape");
  const double leftAt = engine.time().time - 2.0 / 60;
  ExpectTheFadeBackToTheRoom(leftAt);
  ExpectTheRoomAsTheGameBegan();
}

INSTANTIATE_TEST_SUITE_P(BothGames, WayOutAfterAGivenGainTest,
                         ::testing::Values(GainCase{"Fed", SceneBuildData::feedingSceneBuildIndex},
                                           GainCase{"Entertained", SceneBuildData::pettingSceneBuildIndex}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the game has ended, the way out changes nothing: the win is kept and the room comes
// when the ending says.
TEST_F(WayOutTest, OnceTheGameHasEndedTheWayOutChangesNothing) {
  EnterWithLoafTapped(SceneBuildData::feedingSceneBuildIndex);
  auto& feeding = *FeedingMinigameManager::Instance();
  backend.DragScreen(ScreenOf(*FoodItem(feeding.wantedFoodType)), ScreenOf(*engine::FindWithTag("ValidDrop")), 12);
  ASSERT_GT(RunUntil([&] { return feeding.isCatHappy; }, {1.0f / 60}, 2), 0);
  const Stats fed = StatsOf(CatAt(0));
  ASSERT_NE(fed, atStart);
  // While the cat eats, and again while the screen darkens.
  Frames(30);
  PressKey("escape");
  Tap("BackButton");
  EXPECT_FALSE(feeding.isLeaving);
  ASSERT_GT(RunUntil([&] { return feeding.isBlackingOut; }, {1.0f / 60}, 10), 0);
  Frames(20);
  PressKey("escape");
  Tap("BackButton");
  EXPECT_FALSE(feeding.isLeaving);
  const double blackAt = RunUntil([&] { return BlackoutIsBlack(); }, {1.0f / 60}, 2);
  ASSERT_GT(blackAt, 0);
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 2), 0);
  EXPECT_NEAR(engine.time().time - blackAt, 1.0, 2.0 / 60);
  EXPECT_EQ(StatsOf(CatAt(0)), fed);
  EXPECT_EQ(SavedStats(), fed);
}

// Time in a minigame is not room time: nothing saves on its own while the player is in the
// game, and the thirty seconds of the automatic save go on from where they stood when the
// player went in (about two seconds: the tap, the fade and the second of black).
TEST_F(WayOutTest, TimeInAMinigameDoesNotCountTowardTheAutomaticSave) {
  EnterWithLoafTapped(SceneBuildData::feedingSceneBuildIndex);
  GameManager& gm = *GameManager::Instance();
  const int saves = gm.SaveCount();
  backend.RunSeconds(engine, 120);
  EXPECT_EQ(gm.SaveCount(), saves) << "two minutes in the game";
  PressKey("escape");
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3), 0);
  EXPECT_EQ(gm.SaveCount(), saves + 1) << "the way back saves";
  backend.RunSeconds(engine, 25);
  EXPECT_EQ(gm.SaveCount(), saves + 1);
  backend.RunSeconds(engine, 4);  // 29 s in the room since the return, about 31 in all
  EXPECT_EQ(gm.SaveCount(), saves + 2);
}

// Leaving is the close-window action of the player's keys: rebound, the new key leaves and
// Escape no longer does.
TEST_F(WayOutTest, ARebindedCloseKeyLeavesAndEscapeNoLongerDoes) {
  auto actions = GameInput::MakeActions();
  actions->FindAction(GameInput::kCloseWindow)->ApplyBindingOverride(0, "<Keyboard>/q");
  engine::Settings::SetString(GameInput::kOverridesKey, actions->SaveBindingOverridesAsJson());
  EnterWithLoafTapped(SceneBuildData::pettingSceneBuildIndex);
  PressKey("escape");
  Frames(150);
  EXPECT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::pettingSceneBuildIndex) << "Escape was rebound away";
  PressKey("q");
  EXPECT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3), 0);
}

}  // namespace
