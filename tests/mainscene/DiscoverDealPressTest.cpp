// A press on a discover card's Foster button that is still held when the board deals
// again: it was meant for the cat the card showed when it began, so its release fosters
// nothing; the next press on the new offer fosters it as usual.
#include <functional>
#include <ostream>
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/CatDiscoveryContainer.h"
#include "mainscene/Discover.h"
#include "tests/support/BoardsFixture.h"

namespace {

constexpr int kHeldFrames = 20;

struct HeldPress {
  const char* name;
  // Schedules a press at `at`, held for kHeldFrames frames, and its release.
  std::function<void(engine::HeadlessBackend&, engine::Vector2 at)> hold;
};
void PrintTo(const HeldPress& c, std::ostream* os) { *os << c.name; }

class DiscoverDealPressTest : public BoardsFixture, public ::testing::WithParamInterface<HeldPress> {
 protected:
  engine::GameObject& Board() { return *Window(sceneobject::kDiscoverBoard); }
  engine::GameObject& Card() { return *Descendant(Board(), "DiscoverCard0"); }
  engine::GameObject& FosterButton() { return *Descendant(Card(), "FosterButton"); }
  Discover& Dealer() { return *Board().GetComponent<Discover>(); }
  std::string Offered() { return Card().GetComponent<CatDiscoveryContainer>()->catName; }
};

TEST_P(DiscoverDealPressTest, APressHeldThroughADealFostersNothingAndTheNextPressFostersTheNewOffer) {
  GameManager& gm = StartMainScene();
  Open(sceneobject::kDiscoverBoard);
  const std::size_t roster = gm.cats.size();
  const std::string before = Offered();
  // The board deals again a few frames into the press.
  Dealer().reshuffleTimeElapsed = Dealer().timeTillCatReshuffle - 5.0f / 60;

  GetParam().hold(*screen, ScreenPoint(FosterButton()));
  RunFrames(kHeldFrames + 4);
  const std::string dealt = Offered();
  ASSERT_NE(dealt, before) << "the board did not deal during the press";
  EXPECT_EQ(gm.cats.size(), roster) << "the press fostered the newly dealt cat";
  EXPECT_TRUE(Interactable(Card(), "FosterButton")) << "the new offer can still be fostered";

  Tap(FosterButton());
  ASSERT_EQ(gm.cats.size(), roster + 1);
  EXPECT_EQ(gm.cats.back()->GetComponent<Cat>()->GetName(), dealt);
}

INSTANTIATE_TEST_SUITE_P(
    Pointers, DiscoverDealPressTest,
    ::testing::Values(HeldPress{"mouse",
                                [](engine::HeadlessBackend& b, engine::Vector2 at) { b.DragScreen(at, at, kHeldFrames); }},
                      HeldPress{"touch",
                                [](engine::HeadlessBackend& b, engine::Vector2 at) {
                                  b.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Began}}, 0);
                                  for (int i = 1; i < kHeldFrames; ++i)
                                    b.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Stationary}}, i);
                                  b.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Ended}}, kHeldFrames);
                                }}),
    [](const ::testing::TestParamInfo<HeldPress>& info) { return std::string(info.param.name); });

}  // namespace
