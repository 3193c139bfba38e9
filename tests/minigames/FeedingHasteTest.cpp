// The feeding game as a hasty player meets it: Enter carries one food to the cat while the
// mouse drops another there first. The cat answers the first food that
// reaches it; the other finds the cat busy and goes home, without feeding it, angering it or
// opening the counter again while the cat sulks or eats.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/Cat.h"
#include "minigames/DragController.h"
#include "minigames/Draggable.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/FoodPicker.h"
#include "platform/render/Animator.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

struct HasteCase {
  const char* name;
  bool mouseBringsTheWantedFood;  // else the mouse brings a wrong food and the key the wanted one
};
void PrintTo(const HasteCase& c, std::ostream* os) { *os << c.name; }

class FeedingHasteTest : public MinigameFixture, public ::testing::WithParamInterface<HasteCase> {
 protected:
  FeedingMinigameManager& feeding() { return *FeedingMinigameManager::Instance(); }
  FoodPicker& picker() { return *engine.FindFirstObjectOfType<FoodPicker>(); }
  GameObject& dropTarget() { return *engine::FindWithTag("ValidDrop"); }
  std::string BubbleState() { return engine.Find("Thought Bubble")->GetComponent<engine::Animator>()->CurrentStateName(); }
  bool CounterOpen() {
    DragController* drag = DragController::Instance();
    return drag && drag->gameObject().activeInHierarchy();
  }
  GameObject& PickedFood() { return picker().foods[static_cast<std::size_t>(picker().picked())]->gameObject(); }
  bool PickedIsWanted() { return PickedFood().GetComponent<Food>()->GetFoodType() == feeding().wantedFoodType; }
  // Shows the pick, then moves it with the right arrow to the wanted food (true) or a wrong one.
  void PickByArrows(bool wanted) {
    PressKey("right");
    for (int i = 0; i < 4 && PickedIsWanted() != wanted; ++i) PressKey("right");
    ASSERT_EQ(PickedIsWanted(), wanted) << "the arrows never reached the food";
  }
  // A food on the counter other than the picked one, wanted or not as asked.
  GameObject& OtherFood(bool wanted) {
    for (FoodType t : {FoodType::Shrimp, FoodType::Beef, FoodType::Chicken}) {
      GameObject* food = FoodItem(t);
      if (food && food != &PickedFood() && (t == feeding().wantedFoodType) == wanted) return *food;
    }
    ADD_FAILURE() << "no such food on the counter";
    return PickedFood();
  }
};

}  // namespace

TEST_P(FeedingHasteTest, TheCatAnswersTheFirstFoodAndTheSecondGoesHome) {
  const HasteCase& c = GetParam();
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  loaf._fullness = 20;
  PickByArrows(!c.mouseBringsTheWantedFood);
  GameObject& carried = PickedFood();
  GameObject& dragged = OtherFood(c.mouseBringsTheWantedFood);
  engine::Ref<GameObject> carriedRef(carried);
  const Vector3 carriedHome = carried.transform().position();

  // Enter sends the picked food on its way, and the mouse, quicker, drags the other one onto
  // the cat before the carried one arrives.
  picker().carrySeconds = 1;  // slow enough that the dropped food lands well before it
  backend.PressKey("enter");
  Frames(1);
  backend.DragScreen(ScreenOf(dragged), ScreenOf(dropTarget()), 8);
  ASSERT_TRUE(backend.RunUntil(engine, [&] { return feeding().isCatHappy || feeding().isCatMad; }, 30))
      << "the dropped food was not answered";
  ASSERT_TRUE(picker().carrying()) << "the key's food is still on its way";
  ASSERT_TRUE(c.mouseBringsTheWantedFood ? feeding().isCatHappy : feeding().isCatMad);
  const int fedOnce = loaf.Fullness();
  EXPECT_EQ(fedOnce, c.mouseBringsTheWantedFood ? std::min(100, 20 + loaf.feedAmount) : 20);
  const std::string answer = BubbleState();

  // The carried food reaches the busy cat and changes nothing of its answer.
  for (int frame = 0; frame < 90; ++frame) {
    Frames(1);
    EXPECT_EQ(loaf.Fullness(), fedOnce) << "frame " << frame << ": the second food fed the cat";
    EXPECT_FALSE(feeding().isCatHappy && feeding().isCatMad) << "frame " << frame << ": happy and cross at once";
    EXPECT_EQ(BubbleState(), answer) << "frame " << frame;
    if (HasFailure()) break;
  }
  if (carriedRef) {
    EXPECT_NEAR(carried.transform().position().x, carriedHome.x, 1e-3f) << "the second food went home";
    EXPECT_NEAR(carried.transform().position().y, carriedHome.y, 1e-3f);
  }

  if (c.mouseBringsTheWantedFood) {
    // The fed cat's ending runs to the room without the counter opening again.
    bool counterOpened = false;
    const bool back = backend.RunUntil(
        engine,
        [&] {
          counterOpened = counterOpened || CounterOpen();
          return engine.ActiveSceneBuildIndex() == SceneBuildData::mainGameSceneBuildIndex;
        },
        20 * 60);
    EXPECT_TRUE(back);
    EXPECT_FALSE(counterOpened) << "the counter opened during the ending";
    EXPECT_EQ(loaf.Fullness(), fedOnce);
  } else {
    // Once the sulk is over, the wanted food still feeds the cat.
    ASSERT_GT(RunUntil([&] { return !feeding().isCatMad; }, {1.0f / 60}, 5), 0);
    Frames(30);
    PickByArrows(true);
    PressKey("enter");
    EXPECT_GT(RunUntil([&] { return feeding().isCatHappy; }, {1.0f / 60}, 2), 0) << "the wanted food no longer feeds";
    EXPECT_EQ(loaf.Fullness(), std::min(100, 20 + loaf.feedAmount));
  }
}

INSTANTIATE_TEST_SUITE_P(FoodsAtOnce, FeedingHasteTest,
                         ::testing::Values(HasteCase{"WrongFoodDroppedAsTheKeyCarriesTheWantedOne", false},
                                           HasteCase{"WantedFoodDroppedAsTheKeyCarriesAWrongOne", true}),
                         [](const auto& info) { return std::string(info.param.name); });
