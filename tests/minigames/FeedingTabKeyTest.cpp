// Tab in the feeding game walks the foods on the counter as it walks the controls of a
// window: the first press shows the pick, the next ones move it on, Shift+Tab moves it back,
// and Enter carries the food Tab reached.
#include <gtest/gtest.h>

#include "core/Cat.h"
#include "minigames/Draggable.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/FoodPicker.h"
#include "tests/support/MinigameFixture.h"

namespace {

class FeedingTabKeyTest : public MinigameFixture {
 protected:
  FoodPicker& picker() { return *engine.FindFirstObjectOfType<FoodPicker>(); }
  bool RingShown() {
    engine::GameObject* ring = engine.Find("Food Pick Ring");
    return ring && ring->activeInHierarchy();
  }
  void PressShiftTab() {
    backend.HoldKey("left shift", true, 0);
    backend.HoldKey("tab", true, 1);
    backend.HoldKey("tab", false, 2);
    backend.HoldKey("left shift", false, 3);
    Frames(4);
  }
};

}  // namespace

TEST_F(FeedingTabKeyTest, TabWalksTheFoodsAndShiftTabWalksBack) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  const int foods = static_cast<int>(picker().foods.size());
  ASSERT_GE(foods, 2);
  PressKey("tab");
  EXPECT_TRUE(RingShown()) << "the first Tab shows the pick";
  EXPECT_EQ(picker().picked(), 0) << "and only shows it";
  PressKey("tab");
  EXPECT_EQ(picker().picked(), 1);
  PressShiftTab();
  EXPECT_EQ(picker().picked(), 0);
  PressShiftTab();
  EXPECT_EQ(picker().picked(), foods - 1) << "Shift+Tab from the first food goes round to the last";
  PressKey("tab");
  EXPECT_EQ(picker().picked(), 0) << "Tab from the last goes round to the first";
}

TEST_F(FeedingTabKeyTest, EnterCarriesTheFoodTabReached) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  FeedingMinigameManager& feeding = *FeedingMinigameManager::Instance();
  Cat& loaf = CatAt(0);
  loaf._fullness = 20;
  PressKey("tab");
  for (int i = 0; i < 4; ++i) {
    const auto& food = picker().foods[static_cast<std::size_t>(picker().picked())];
    if (food->gameObject().GetComponent<Food>()->GetFoodType() == feeding.wantedFoodType) break;
    PressKey("tab");
  }
  PressKey("enter");
  EXPECT_GT(RunUntil([&] { return feeding.isCatHappy; }, {1.0f / 60}, 2), 0) << "the cat never got the food";
  EXPECT_GT(loaf.Fullness(), 20);
}
