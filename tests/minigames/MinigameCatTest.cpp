// The selected cat in a minigame, roaming or stored (the pop-up stays open after Store, so
// Feed and Play still reach a stored cat): it stands there drawn and animated, and on the
// way back it is released from its selected pose wherever it waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/SceneObjectNames.h"
#include "minigames/FeedingMinigameManager.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;

namespace {

struct CatCase {
  const char* name;
  int scene;
  bool stored;
};

class MinigameCatTest : public MinigameFixture, public ::testing::WithParamInterface<CatCase> {
 protected:
  bool Feeding() const { return GetParam().scene == SceneBuildData::feedingSceneBuildIndex; }
  // The picture around the copy's body, compared with the one the scene shows without the
  // copy: a drawn cat changes a good part of it.
  bool DrawnWhereItStands(GameObject& copy) {
    auto samples = [&] {
      std::vector<engine::Color> colours;
      const engine::Vector3 body = copy.transform().position() + engine::Vector3{0, 1.2f, 0};
      for (int i = -4; i <= 4; ++i)
        for (int j = -4; j <= 4; ++j) {
          const engine::Vector2 at = ScreenOf(body + engine::Vector3{0.25f * i, 0.25f * j, 0});
          engine::Color c;
          if (backend.ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y), &c)) colours.push_back(c);
        }
      return colours;
    };
    backend.EnableDrawing(true);
    Frames(1);
    const std::vector<engine::Color> drawn = samples();
    copy.SetActive(false);
    Frames(1);
    const std::vector<engine::Color> without = samples();
    copy.SetActive(true);
    backend.EnableDrawing(false);
    if (drawn.size() != 81 || without.size() != 81) return false;
    int changed = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i)
      if (std::abs(drawn[i].r - without[i].r) + std::abs(drawn[i].g - without[i].g) +
              std::abs(drawn[i].b - without[i].b) > 0.15f)
        ++changed;
    return changed >= 10;
  }
};

TEST_P(MinigameCatTest, TheSelectedCatStandsDrawnAndAnimatedAndIsReleasedOnTheWayBack) {
  GameManager& gm = StartMainScene();
  Cat& loaf = CatAt(0);
  PlaceCat(loaf, {-2, -2, 0});
  TapCat(loaf);
  ASSERT_TRUE(Paused(loaf));
  if (GetParam().stored) {
    Tap("StoreButton");
    ASSERT_FALSE(loaf.IsCatActive());
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr) << "the pop-up stays open after Store";
  }
  Tap(Feeding() ? "FeedButton" : "PetButton");
  ASSERT_GT(RunUntilScene(GetParam().scene), 0);
  Frames(1);

  GameObject* copy = Shown(GameManager::kMinigameCatName);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Cat>()->GetName(), "Loaf");
  EXPECT_TRUE(copy->GetComponent<engine::SpriteRenderer>()->isActiveAndEnabled()) << "drawn";
  auto* animator = copy->GetComponent<engine::Animator>();
  EXPECT_TRUE(animator->isActiveAndEnabled()) << "animated";
  const float before = animator->normalizedTime();
  Frames(20);
  EXPECT_GT(animator->normalizedTime(), before) << "its animation plays";
  EXPECT_TRUE(DrawnWhereItStands(*copy)) << "the picture shows the cat where it stands";

  // Back to the room: by the happy ending of the feeding, by the way out of the petting.
  if (Feeding()) {
    auto& feeding = *FeedingMinigameManager::Instance();
    backend.DragScreen(ScreenOf(*FoodItem(feeding.wantedFoodType)), ScreenOf(*engine::FindWithTag("ValidDrop")), 12);
    EXPECT_GT(RunUntil([&] { return Shown("Success Icon") != nullptr; }, {1.0f / 60}, 2), 0)
        << "a success for the cat on the cushion";
  } else {
    PressKey("escape");
  }
  ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 10), 0);
  Frames(1);
  EXPECT_FALSE(Paused(loaf)) << "released from its selected pose, roaming or stored";
  EXPECT_EQ(loaf.IsCatActive(), !GetParam().stored);
  if (GetParam().stored) {
    gm.MakeCatActive(loaf.gameObject(), true);  // taken out again, it roams at once
    Frames(1);
    EXPECT_FALSE(loaf.gameObject().GetComponent<engine::Animator>()->GetBool("IsSelected"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    RoamingOrStored, MinigameCatTest,
    ::testing::Values(CatCase{"FeedingARoamingCat", SceneBuildData::feedingSceneBuildIndex, false},
                      CatCase{"FeedingAStoredCat", SceneBuildData::feedingSceneBuildIndex, true},
                      CatCase{"PettingARoamingCat", SceneBuildData::pettingSceneBuildIndex, false},
                      CatCase{"PettingAStoredCat", SceneBuildData::pettingSceneBuildIndex, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
