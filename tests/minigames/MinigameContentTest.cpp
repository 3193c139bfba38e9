// A broken minigame layout is refused when the content loads, with the scene and the fault
// named, rather than failing in play.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/MinigameContent.h"
#include "platform/render/Sprite.h"

namespace {

// Runs the layout checks on deliberately broken feeding and petting layouts and compares the error
// text. Each case carries a callable that starts from the default layout, spoils one thing and
// calls the check, which must throw engine::AssetError. A last test passes the unspoiled defaults
// through the same checks, so a check that refused everything would be noticed.
struct BrokenLayout {
  const char* name;
  std::function<void()> check;
  const char* message;
};

class MinigameContentTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(MinigameContentTest, IsAContentErrorNamingTheSceneAndTheFault) {
  // Returning without a throw reaches FAIL; an exception of another type is not caught here, and
  // GoogleTest reports it as a failure.
  try {
    GetParam().check();
    FAIL() << "accepted";
  } catch (const engine::AssetError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// Only the foods are replaced, so the rest of the layout cannot be the cause of the error.
FeedingLayout Feeding(std::vector<FeedingLayout::FoodSpot> foods) {
  FeedingLayout layout = DefaultFeedingLayout();
  layout.foods = std::move(foods);
  return layout;
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MinigameContentTest,
    ::testing::Values(
        BrokenLayout{"NoFood", [] { CheckFeedingLayout(Feeding({})); }, "feeding scene: the food list is empty"},
        BrokenLayout{"TwoOfOneFood",
                     [] { CheckFeedingLayout(Feeding({{FoodType::Beef, {0, 0}}, {FoodType::Beef, {2, 0}}})); },
                     "feeding scene: two food items share one food type"},
        BrokenLayout{"NoSpawnArea",
                     [] {
                       PettingLayout layout = DefaultPettingLayout();
                       layout.spawnAreas.clear();
                       CheckPettingLayout(layout);
                     },
                     "petting scene: the spawn-area list is empty"},
        BrokenLayout{"TwoStrikeSlots",
                     [] {
                       PettingLayout layout = DefaultPettingLayout();
                       // Two is the largest count still refused, one below the minimum of three.
                       layout.strikeSlots = 2;
                       CheckPettingLayout(layout);
                     },
                     "petting scene: fewer than three strike slots"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinigameContent, TheAuthoredLayoutsPass) {
  EXPECT_NO_THROW(CheckFeedingLayout(DefaultFeedingLayout()));
  EXPECT_NO_THROW(CheckPettingLayout(DefaultPettingLayout()));
}

}  // namespace
