// The two minigames played with keys alone: in the feeding game the arrows pick a food and
// Enter carries it to the cat, which takes or refuses it as it does a dropped one; in the
// petting game Enter presses the circle that closes first.
#include <gtest/gtest.h>

#include <string>

#include "core/Cat.h"
#include "minigames/CirclePresser.h"
#include "minigames/Draggable.h"
#include "minigames/FeedingMinigameManager.h"
#include "minigames/FoodPicker.h"
#include "minigames/PettingGameManager.h"
#include "minigames/TargetCircleScript.h"
#include "platform/ui/Text.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Plays both minigames through key presses and checks the score, the cat's stats and the return to
// the room. The feeding tests read the current pick from FoodPicker, move it by arrow until it
// suits the case, and send it off with Enter. Outcomes take time, so the tests step frames until a
// flag on the manager changes or a time limit runs out. The petting tests wait for circles, or
// place one themselves, before pressing.
class FeedingKeysTest : public MinigameFixture {
 protected:
  FeedingMinigameManager& feeding() { return *FeedingMinigameManager::Instance(); }
  FoodPicker& picker() { return *engine.FindFirstObjectOfType<FoodPicker>(); }
  FoodType PickedType() {
    return picker().foods[static_cast<std::size_t>(picker().picked())]->gameObject().GetComponent<Food>()->GetFoodType();
  }
  // Moves the pick with the right arrow until `wanted` (true) or another food (false) is picked.
  void PickByArrows(bool wanted) {
    // The pick is looked at before each press, so a pick that already suits costs no key. Four
    // picks are tried in all; what the fourth press reaches is not looked at.
    for (int i = 0; i < 4; ++i) {
      if ((PickedType() == feeding().wantedFoodType) == wanted) return;
      PressKey("right");
    }
    FAIL() << "the arrows never picked the " << (wanted ? "wanted" : "wrong") << " food";
  }
  bool RingShown() {
    GameObject* ring = engine.Find("Food Pick Ring");
    // A ring that cannot be found counts as not shown.
    return ring && ring->activeInHierarchy();
  }
};

}  // namespace

TEST_F(FeedingKeysTest, EnterCarriesThePickedFoodToTheCatAndTheWantedOneFeedsIt) {
  GameManager& gm = EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  const int fullness = loaf.Fullness();
  EXPECT_FALSE(RingShown()) << "no pick shows before a key";
  PressKey("enter");
  EXPECT_TRUE(RingShown()) << "the first key shows the pick";
  EXPECT_FALSE(picker().carrying()) << "and carries nothing";
  // Half a second of frames gives a food wrongly sent off by the first key time to show up as a
  // happy or mad cat.
  Frames(30);
  EXPECT_FALSE(feeding().isCatHappy || feeding().isCatMad);

  PickByArrows(true);
  GameObject& food = picker().foods[static_cast<std::size_t>(picker().picked())]->gameObject();
  EXPECT_NEAR(engine.Find("Food Pick Ring")->transform().position().x, food.transform().position().x, 1e-3f)
      << "the ring sits under the picked food";
  PressKey("enter");
  ASSERT_GT(RunUntil([&] { return feeding().isCatHappy; }, {1.0f / 60}, 2), 0) << "the cat never took it";
  // Fullness stops at 100: from 90, a gain of 20 would end at 100 and not 110.
  EXPECT_EQ(loaf.Fullness(), std::min(100, fullness + loaf.feedAmount));
  EXPECT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 10), 0) << "the game ends as after a drop";
  EXPECT_FALSE(gm.IsMinigameActive());
}

TEST_F(FeedingKeysTest, AWrongFoodByKeyIsRefusedAndNoKeyActsWhileTheCatSulks) {
  EnterMinigame(SceneBuildData::feedingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  const int fullness = loaf.Fullness();
  PressKey("right");  // shows the pick
  PickByArrows(false);
  GameObject& wrong = picker().foods[static_cast<std::size_t>(picker().picked())]->gameObject();
  // Home is noted before Enter, while the food still lies in its place; the glide back is measured
  // against it.
  const Vector3 home = wrong.transform().position();
  PressKey("enter");
  ASSERT_GT(RunUntil([&] { return feeding().isCatMad; }, {1.0f / 60}, 2), 0) << "the cat never refused it";
  EXPECT_EQ(loaf.Fullness(), fullness);
  EXPECT_FALSE(RingShown()) << "no pick while the cat sulks";

  // Meanwhile keys carry nothing, and the refused food glides home.
  for (const char* key : {"right", "enter", "left", "enter"}) {
    PressKey(key);
    EXPECT_FALSE(picker().carrying()) << key << " carried a food while the cat sulks";
  }
  Frames(60);
  EXPECT_NEAR(wrong.transform().position().x, home.x, 1e-3f);
  EXPECT_NEAR(wrong.transform().position().y, home.y, 1e-3f);

  // The sulk must be over before the next pick, because keys carry nothing until then.
  ASSERT_GT(RunUntil([&] { return !feeding().isCatMad; }, {1.0f / 60}, 4), 0);
  Frames(2);
  PickByArrows(true);
  PressKey("enter");
  EXPECT_GT(RunUntil([&] { return feeding().isCatHappy; }, {1.0f / 60}, 2), 0) << "the wanted food still works";
}

namespace {

class PettingKeysTest : public MinigameFixture {
 protected:
  PettingGameManager& petting() { return *engine.FindFirstObjectOfType<PettingGameManager>(); }
};

}  // namespace

TEST_F(PettingKeysTest, EnterPressesTheCircleThatClosesFirst) {
  EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  TargetCircleScript* first = engine.FindFirstObjectOfType<TargetCircleScript>();
  ASSERT_NE(first, nullptr);
  // A second circle with more time left than the first.
  GameObject& later = engine.Instantiate(petting().targetCircleTemplate, {1, 1, -1});
  later.GetComponent<TargetCircleScript>()->setOwner(petting().gameObject());
  Frames(1);
  // The timers are set by hand so the order does not hang on spawn times: with a total of 2
  // seconds, this circle has 2 left and the older one 1.
  later.GetComponent<TargetCircleScript>()->timer = later.GetComponent<TargetCircleScript>()->totalTime;
  first->timer = first->totalTime / 2;  // the older one has less time left
  // The press destroys a circle, so the checks after it go through Refs, which turn false once
  // their object is gone, and not through the plain pointer or reference.
  engine::Ref<GameObject> firstRef(first->gameObject()), laterRef(later);
  EXPECT_EQ(CirclePresser::ClosingFirst(), first);
  PressKey("enter");
  EXPECT_FALSE(firstRef) << "the circle closing first was pressed";
  EXPECT_TRUE(laterRef) << "the other one stays";
  EXPECT_EQ(petting().scoreText->text, "Score: 10");
}

TEST_F(PettingKeysTest, EnterAndSpaceAloneWinTheGame) {
  GameManager& gm = EnterMinigame(SceneBuildData::pettingSceneBuildIndex);
  Cat& loaf = CatAt(0);
  // Starting at 20 leaves room below the cap of 100 for the gain to be seen.
  loaf._entertainment = 20;
  for (int i = 0; i < 10; ++i) {
    // A press counts only with a circle on screen, so each round first waits up to a second for
    // one.
    ASSERT_GT(RunUntil([&] { return engine.FindFirstObjectOfType<TargetCircleScript>() != nullptr; }, {1.0f / 60}, 1), 0);
    // Even rounds use Enter and odd ones Space, five each; at 10 points a press, ten rounds make
    // the 100 checked below.
    PressKey(i % 2 ? "space" : "enter");
  }
  EXPECT_EQ(petting().scoreText->text, "Score: 100");
  EXPECT_EQ(loaf.Entertainment(), std::min(100, 20 + loaf.entertainAmount));
  EXPECT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 6), 0);
  EXPECT_FALSE(gm.IsMinigameActive());
}
