// The feeding minigame played as a player plays it, with the mouse and with a finger: the
// right food feeds the cat and leads back to the main scene, a wrong one glides home while the
// cat refuses it, and a game without a selected cat plays out the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/feeding/FeedingCatStand.h"
#include "core/Cat.h"
#include "core/Layer.h"
#include "minigames/DragController.h"
#include "minigames/Draggable.h"
#include "minigames/FeedingMinigameManager.h"
#include "platform/render/Animator.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;
using engine::Touch;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {

const char* Suffix(FoodType type) {
  switch (type) {
    case FoodType::Shrimp: return "shrimp";
    case FoodType::Beef: return "meat";
    case FoodType::Chicken: return "chicken";
  }
  return "";
}

class FeedingTest : public MinigameFixture {
 protected:
  FeedingMinigameManager& feeding() { return *FeedingMinigameManager::Instance(); }
  GameObject& dropTarget() { return *engine::FindWithTag("ValidDrop"); }
  // Where the cat would sit: the drop target's place, shown or not.
  GameObject& EmptyCushion() { return *engine.Find("Cat Stand")->GetComponent<FeedingCatStand>()->dropTarget; }
  std::string BubbleState() { return engine.Find("Thought Bubble")->GetComponent<engine::Animator>()->CurrentStateName(); }
  GameObject& WrongFood() {
    for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken})
      if (t != feeding().wantedFoodType) return *FoodItem(t);
    return *FoodItem(FoodType::Shrimp);
  }
  void DragOntoCat(GameObject& food, int frames = 20) {
    backend.DragScreen(ScreenOf(food), ScreenOf(dropTarget()), frames);
    Frames(frames + 5);  // the release, then the contact on a physics tick
  }
  static bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
  }
};

TEST_F(FeedingTest, TheWantedFoodFeedsTheCatShowsTheCheckAndFadesBackOnTime) {
  GameManager& gm = EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  const FoodType wanted = feeding().wantedFoodType;
  EXPECT_EQ(BubbleState(), std::string("food_think_") + Suffix(wanted));
  const int fullness = loaf.Fullness();
  GameObject* food = FoodItem(wanted);
  engine::Ref<GameObject> foodRef(food);

  backend.DragScreen(ScreenOf(*food), ScreenOf(dropTarget()), 20);
  ASSERT_GT(RunUntil([&] { return feeding().isCatHappy; }, {1.0f / 60}, 2), 0);
  const double deliveredAt = engine.time().time;
  EXPECT_EQ(loaf.Fullness(), std::min(100, fullness + loaf.feedAmount)) << "fed at the moment of delivery";
  EXPECT_EQ(BubbleState(), std::string("food_eat_") + Suffix(wanted));
  EXPECT_FALSE(DragController::Instance()->gameObject().activeSelf()) << "no more dragging once fed";
  Frames(1);
  EXPECT_FALSE(foodRef) << "the eaten food is gone";

  GameObject* check = engine.Find("Success Icon");
  EXPECT_EQ(check, nullptr);
  const double checkAt = RunUntil([&] { return engine.Find("Success Icon") != nullptr; }, {1.0f / 60}, 2);
  EXPECT_NEAR(checkAt - deliveredAt, 0.75, 1.0 / 60 + 1e-4);
  const double blackAt = RunUntil(
      [&] {
        auto* blackout = engine::FindWithTag("Blackout")->GetComponent<engine::SpriteRenderer>();
        return engine::Color::Black().ApproximatelyEquals(blackout->color);
      },
      {1.0f / 60}, 10);
  // The expression shows for just over 3 s, then 3 s of waiting and a one-second fade.
  EXPECT_NEAR(blackAt - deliveredAt, 7.0, 2.0 / 60 + 1e-4);
  const double backAt = RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3);
  EXPECT_NEAR(backAt - blackAt, 1.0, 2.0 / 60 + 1e-4);
  EXPECT_FALSE(gm.IsMinigameActive());
}

TEST_F(FeedingTest, AWrongFoodGlidesHomeWhileTheCatRefusesItForJustOverTheWaitTime) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  const int fullness = loaf.Fullness();
  GameObject& wrong = WrongFood();
  const Vector3 home = wrong.transform().position();
  const FoodType wrongType = wrong.GetComponent<Food>()->GetFoodType();

  backend.DragScreen(ScreenOf(wrong), ScreenOf(dropTarget()), 20);
  ASSERT_GT(RunUntil([&] { return feeding().isCatMad; }, {1.0f / 60}, 2), 0);
  const double refusedAt = engine.time().time;
  EXPECT_EQ(BubbleState(), std::string("food_wrong_") + Suffix(wrongType)) << "the refused food's own state";
  EXPECT_EQ(loaf.Fullness(), fullness);
  EXPECT_FALSE(Near(wrong.transform().position(), home));

  // It glides home in about a second and lands there on the default layer.
  Frames(60);
  EXPECT_TRUE(Near(wrong.transform().position(), home, 1e-3f));
  EXPECT_EQ(wrong.layer, Layer::Default);

  // While the cat is cross, nothing can be picked up.
  GameObject& other = *FoodItem(feeding().wantedFoodType);
  const Vector3 otherHome = other.transform().position();
  backend.DragScreen(ScreenOf(other), ScreenOf(other) + Vector2{200, 80}, 10);
  Frames(12);
  EXPECT_TRUE(Near(other.transform().position(), otherHome));

  const double thinkingAgainAt = RunUntil([&] { return !feeding().isCatMad; }, {1.0f / 60}, 4);
  EXPECT_GT(thinkingAgainAt - refusedAt, feeding().expressionWaitTime);
  EXPECT_LE(thinkingAgainAt - refusedAt, feeding().expressionWaitTime + 1.0 / 60 + 1e-4);
  EXPECT_EQ(BubbleState(), std::string("food_think_") + Suffix(feeding().wantedFoodType));
  EXPECT_TRUE(DragController::Instance()->gameObject().activeSelf());

  // Any number of tries: the right food still works afterwards.
  const int relationship = loaf.Relationship();
  DragOntoCat(other);
  EXPECT_TRUE(feeding().isCatHappy);
  EXPECT_GT(loaf.Relationship(), relationship);
}

TEST_F(FeedingTest, ACarriedFoodFollowsThePointerInTheSameFrameAndStaysWhereItIsLetGo) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  GameObject& food = WrongFood();
  const Vector2 from = ScreenOf(food);
  const Vector2 to = from + Vector2{300, 250};  // open floor, clear of the cat and the other foods
  backend.DragScreen(from, to, 10);
  Frames(1);  // the press picks the food up; it does not move yet
  EXPECT_TRUE(food.GetComponent<Draggable>()->IsDragging());
  EXPECT_EQ(food.layer, Layer::Dragging);
  for (int i = 1; i <= 10; ++i) {
    Frames(1);
    const Vector2 pointer = from + (to - from) * (static_cast<float>(i) / 10);
    EXPECT_TRUE(Near(food.transform().position(), engine::Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, 0})))
        << "frame " << i;
    EXPECT_EQ(food.transform().position().z, 0);
  }
  Frames(1);  // the release
  EXPECT_FALSE(food.GetComponent<Draggable>()->IsDragging());
  EXPECT_EQ(food.layer, Layer::Default);
  const Vector3 letGo = food.transform().position();
  Frames(30);
  EXPECT_TRUE(Near(food.transform().position(), letGo)) << "dropped on nothing, it stays";
  EXPECT_FALSE(feeding().isCatMad);
}

TEST_F(FeedingTest, AFingerFeedsTheCatAndOnlyTheLastFingerLiftedEndsTheDrag) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  GameObject& food = *FoodItem(feeding().wantedFoodType);
  const Vector2 from = ScreenOf(food);
  const Vector2 to = ScreenOf(dropTarget());
  const Vector2 elsewhere{40, 40};
  backend.TouchFrame({Touch{0, from, TouchPhase::Began}}, 0);
  for (int i = 1; i <= 10; ++i) {
    Vector2 p = from + (to - from) * (static_cast<float>(i) / 10);
    backend.TouchFrame({Touch{0, p, TouchPhase::Moved}, Touch{1, elsewhere, TouchPhase::Stationary}}, i);
  }
  // A second finger lifts, the system cancels nothing: the food is still carried.
  backend.TouchFrame({Touch{0, to, TouchPhase::Stationary}, Touch{1, elsewhere, TouchPhase::Ended}}, 11);
  backend.TouchFrame({Touch{0, to, TouchPhase::Canceled}}, 12);
  Frames(13);
  EXPECT_TRUE(food.GetComponent<Draggable>()->IsDragging());
  EXPECT_FALSE(feeding().isCatHappy);
  backend.TouchFrame({Touch{0, to, TouchPhase::Ended}}, 0);
  ASSERT_GT(RunUntil([&] { return feeding().isCatHappy; }, {1.0f / 60}, 1), 0);
}

// With the mouse button held and a finger on the screen at once, the mouse is the pointer:
// it carries the food it holds, and a finger cannot take a food from under it.
enum class Spot { OnTheFood, OpenFloor, FurtherAlongTheFloor };

struct PointerCase {
  const char* name;
  Spot mouseFrom, mouseTo;    // the left button held all the way
  Spot fingerFrom, fingerTo;  // one finger down all the way
  bool foodCarried;           // else it stays where it rests
};

class PointerPrecedenceTest : public FeedingTest, public ::testing::WithParamInterface<PointerCase> {};

TEST_P(PointerPrecedenceTest, TheHeldMouseIsThePointerWhateverAFingerDoes) {
  const PointerCase& c = GetParam();
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  GameObject& food = WrongFood();
  const Vector3 home = food.transform().position();
  const Vector2 onFood = ScreenOf(food);
  auto at = [&](Spot spot) {
    // Open floor up and to the right of the food, clear of the cat and the other foods.
    switch (spot) {
      case Spot::OnTheFood: return onFood;
      case Spot::OpenFloor: return onFood + Vector2{300, 250};
      case Spot::FurtherAlongTheFloor: return onFood + Vector2{180, 250};
    }
    return onFood;
  };
  constexpr int kSteps = 10;
  backend.DragScreen(at(c.mouseFrom), at(c.mouseTo), kSteps);
  const Vector2 fingerFrom = at(c.fingerFrom), fingerTo = at(c.fingerTo);
  backend.TouchFrame({Touch{0, fingerFrom, TouchPhase::Began}}, 0);
  for (int i = 1; i <= kSteps; ++i) {
    const Vector2 p = fingerFrom + (fingerTo - fingerFrom) * (static_cast<float>(i) / kSteps);
    backend.TouchFrame({Touch{0, p, c.fingerFrom == c.fingerTo ? TouchPhase::Stationary : TouchPhase::Moved}}, i);
  }
  Frames(kSteps + 1);  // the press, then one frame for each step of the way

  const Vector2 mouseTo = at(c.mouseTo);
  const Vector3 expected = c.foodCarried ? engine::Camera::main()->ScreenToWorldPoint({mouseTo.x, mouseTo.y, 0}) : home;
  EXPECT_EQ(food.GetComponent<Draggable>()->IsDragging(), c.foodCarried);
  EXPECT_TRUE(Near(food.transform().position(), expected))
      << (c.foodCarried ? "the food follows the mouse" : "the food stays where it rests");
  backend.TouchFrame({Touch{0, fingerTo, TouchPhase::Ended}}, 1);  // after the mouse's release
  Frames(3);
  EXPECT_FALSE(food.GetComponent<Draggable>()->IsDragging());
}

INSTANTIATE_TEST_SUITE_P(
    MouseAndFinger, PointerPrecedenceTest,
    ::testing::Values(PointerCase{"MouseCarriesWhileAFingerRests", Spot::OnTheFood, Spot::FurtherAlongTheFloor,
                                  Spot::OpenFloor, Spot::OpenFloor, true},
                      PointerCase{"FingerOnTheFoodWhileTheMouseIsHeldElsewhere", Spot::OpenFloor, Spot::OpenFloor,
                                  Spot::OnTheFood, Spot::FurtherAlongTheFloor, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With nobody on the cushion, no food is taken and nothing shows a success: every food,
// the wanted one included, stays where it is let go; the back badge is the way out.
TEST_F(FeedingTest, WithNoSelectedCatNoFoodIsTakenAndTheBackBadgeLeadsToTheMainScene) {
  // As `--scene 2` starts it: no game manager and no cat yet.
  engine.LoadSceneNow(SceneBuildData::feedingSceneBuildIndex);
  Frames(1);
  ASSERT_EQ(GameManager::Instance(), nullptr);
  EXPECT_FALSE(engine.Find("Cat Stand")->GetComponent<FeedingCatStand>()->cat) << "the cushion stays empty";
  EXPECT_EQ(Shown("Thought Bubble"), nullptr) << "nobody dreams of a food";
  for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken}) {
    backend.DragScreen(ScreenOf(*FoodItem(t)), ScreenOf(EmptyCushion()), 12);
    Frames(20);
  }
  Frames(60);
  EXPECT_FALSE(feeding().isCatHappy);
  EXPECT_FALSE(feeding().isCatMad);
  EXPECT_EQ(Shown("Success Icon"), nullptr);
  EXPECT_NE(FoodItem(feeding().wantedFoodType), nullptr) << "the wanted food was not eaten";
  Tap("BackButton");
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3), 0);
  Frames(1);
  ASSERT_NE(GameManager::Instance(), nullptr) << "the main scene starts the game as usual";
  EXPECT_EQ(CatAt(0).Fullness(), 100);
}

TEST_F(FeedingTest, AfterTheSelectedCatWasRehomedNoFoodIsTakenAndNoStatRises) {
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat1, "Pip", Trait::Calm, Trait::Shy, 20, 40, 40, true);
  Cat& pip = *gm.cats.back()->GetComponent<Cat>();
  gm.SetSelectedCat(&pip);
  gm.RehomeCat(pip.gameObject(), "Ana", 0);
  gm.LoadFeedingMiniGame();
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  Frames(1);
  const int loafFullness = CatAt(0).Fullness();
  const int loafRelationship = CatAt(0).Relationship();
  backend.DragScreen(ScreenOf(*FoodItem(feeding().wantedFoodType)), ScreenOf(EmptyCushion()), 12);
  Frames(40);
  EXPECT_FALSE(feeding().isCatHappy);
  Frames(60);
  EXPECT_EQ(Shown("Success Icon"), nullptr);
  EXPECT_EQ(CatAt(0).Fullness(), loafFullness);
  EXPECT_EQ(CatAt(0).Relationship(), loafRelationship);
  PressKey("escape");
  EXPECT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 3), 0);
}

// A carried food passes over every other food (they share one sorting order, and the
// dragging layer plays no part in drawing), and once it rests it is back in line.
class CarriedFoodTest : public FeedingTest, public ::testing::WithParamInterface<FoodType> {
 protected:
  // Where each food comes in this frame's drawing, by its sprite.
  int DrawPosition(FoodType type) {
    engine::DrawList list;
    engine::Renderer::Gather(engine, list);
    const engine::SpriteRef& sprite = Content()->minigames.feeding.foods.at(type);
    for (std::size_t i = 0; i < list.world.size(); ++i)
      if (list.world[i].quad.sprite == sprite) return static_cast<int>(i);
    return -1;
  }
  bool DrawnAboveTheOthers(FoodType carried) {
    for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken})
      if (t != carried && DrawPosition(carried) < DrawPosition(t)) return false;
    return true;
  }
};

TEST_P(CarriedFoodTest, IsDrawnAboveEveryOtherFoodUntilItRestsAgain) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  const FoodType carried = GetParam();
  GameObject& food = *FoodItem(carried);
  const int restingOrder = food.GetComponent<engine::SpriteRenderer>()->sortingOrder;
  // Across the counter, over the other foods, held there.
  const Vector2 from = ScreenOf(food);
  const Vector2 over = ScreenOf(*FoodItem(carried == FoodType::Beef ? FoodType::Chicken : FoodType::Beef));
  for (int i = 0; i <= 10; ++i)
    backend.At(i, [p = from + (over - from) * (static_cast<float>(i) / 10)](engine::Engine& e) {
      e.input().SetMousePosition(p);
      e.input().SetMouseButton(0, true);
    });
  Frames(12);
  ASSERT_TRUE(food.GetComponent<Draggable>()->IsDragging());
  EXPECT_TRUE(DrawnAboveTheOthers(carried));
  EXPECT_LT(food.GetComponent<engine::SpriteRenderer>()->sortingOrder,
            feeding().successIcon->GetComponent<engine::SpriteRenderer>()->sortingOrder)
      << "still under the check mark";

  // Let go over open floor, clear of the cat: it rests there in line with the others.
  const Vector2 floor = from + Vector2{60, 260};
  backend.At(0, [floor](engine::Engine& e) { e.input().SetMousePosition(floor); });
  backend.At(2, [](engine::Engine& e) { e.input().SetMouseButton(0, false); });
  Frames(10);
  EXPECT_FALSE(food.GetComponent<Draggable>()->IsDragging());
  EXPECT_EQ(food.GetComponent<engine::SpriteRenderer>()->sortingOrder, restingOrder);
}

INSTANTIATE_TEST_SUITE_P(EachFood, CarriedFoodTest,
                         ::testing::Values(FoodType::Shrimp, FoodType::Beef, FoodType::Chicken),
                         [](const auto& info) { return std::string(Suffix(info.param)); });

// The first picture of the scene is whole: the wanted food already in the bubble, every food
// on its plate and the screen not black.
TEST_F(FeedingTest, TheFirstFrameOfTheSceneIsComplete) {
  StartMainScene();
  GameManager::Instance()->SetSelectedCat(&CatAt(0));
  GameManager::Instance()->LoadFeedingMiniGame();
  ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
  backend.EnableDrawing(true);
  Frames(1);
  EXPECT_EQ(BubbleState().rfind("food_think_", 0), 0u) << BubbleState();
  for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken}) {
    GameObject* food = FoodItem(t);
    ASSERT_NE(food, nullptr);
    engine::Color pixel;
    Vector2 at = ScreenOf(*food);
    ASSERT_TRUE(backend.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y), &pixel));
    EXPECT_GT(pixel.r + pixel.g + pixel.b, 0.3f) << "a food is drawn, not the black of the fade";
  }
  EXPECT_TRUE(engine.Find("Cat Stand")->GetComponent<FeedingCatStand>()->cat) << "the selected cat sits on its cushion";
}

}  // namespace

namespace {

struct FramePattern {
  const char* name;
  std::vector<float> frameTimes;
};

class FeedingEndTimingTest : public FeedingTest, public ::testing::WithParamInterface<FramePattern> {};

// After the right food: the check mark at 0.75 s, the expression for just over 3 s, 3 s of
// waiting, a one-second fade and one second of black, each within a frame at any frame rate.
TEST_P(FeedingEndTimingTest, TheEndingKeepsItsTimesWithinAFrame) {
  const std::vector<float>& times = GetParam().frameTimes;
  const double frame = *std::max_element(times.begin(), times.end());
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  backend.DragScreen(ScreenOf(*FoodItem(feeding().wantedFoodType)), ScreenOf(dropTarget()), 12);
  const double deliveredAt = RunUntil([&] { return feeding().isCatHappy; }, times, 3);
  ASSERT_GT(deliveredAt, 0);
  const double checkAt = RunUntil([&] { return engine.Find("Success Icon") != nullptr; }, times, 2);
  EXPECT_GE(checkAt - deliveredAt, 0.75 - 1e-4);
  EXPECT_LE(checkAt - deliveredAt, 0.75 + frame + 1e-4);
  auto* blackout = engine::FindWithTag("Blackout")->GetComponent<engine::SpriteRenderer>();
  const double blackAt = RunUntil([&] { return engine::Color::Black().ApproximatelyEquals(blackout->color); }, times, 9);
  // The expression counts the frame of the delivery whole, so it may end up to a frame early.
  EXPECT_GE(blackAt - deliveredAt, 7.0 - frame - 1e-4);
  EXPECT_LE(blackAt - deliveredAt, 7.0 + 3 * frame + 1e-4);
  const double backAt =
      RunUntil([&] { return engine.ActiveSceneBuildIndex() == SceneBuildData::mainGameSceneBuildIndex; }, times, 3);
  EXPECT_GE(backAt - blackAt, 1.0 - 1e-4);
  EXPECT_LE(backAt - blackAt, 1.0 + 2 * frame + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FeedingEndTimingTest,
                         ::testing::Values(FramePattern{"At60Hz", {1.0f / 60}}, FramePattern{"At30Hz", {1.0f / 30}},
                                           FramePattern{"Uneven", {1.0f / 60, 1.0f / 24, 1.0f / 144, 1.0f / 40, 0.05f}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
