// The rehome board played with the keyboard: after an owner declines, the focus moves on to
// the next owner still waiting, so the Enter that follows asks that owner rather than
// landing on the board's close button and shutting the board.
#include <ostream>
#include <string>
#include <vector>

#include "core/SceneObjectNames.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/BoardsFixture.h"

namespace {

struct DeclineCase {
  const char* name;
  std::vector<std::string> keysToTheCard;  // from the board as it opens
  const char* declinedCard;
  const char* focusedAfter;
};
void PrintTo(const DeclineCase& c, std::ostream* os) { *os << c.name; }

class RehomeKeysTest : public BoardsFixture, public ::testing::WithParamInterface<DeclineCase> {
 protected:
  // The focused control and the card it sits on ("OwnerCard1/RehomeButton").
  std::string Focused() {
    engine::GameObject* g = engine::ui::EventSystem::current()->currentSelectedGameObject();
    if (!g) return "(nothing)";
    engine::GameObject* parent = g->transform().parent();
    return (parent ? parent->name + "/" : std::string()) + g->name;
  }
  void PressKey(const std::string& key) {
    screen->PressKey(key);
    RunFrames(3);
  }
  bool Asking() { return world->Find(sceneobject::kConfirmDialog) != nullptr; }
};

TEST_P(RehomeKeysTest, AfterADeclineTheFocusMovesToTheNextOwnerStillWaiting) {
  const DeclineCase& c = GetParam();
  GameManager& gm = StartMainScene();
  gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
  // Card 2 rigged (Calm); cards 0, 1 and 3 ask for Social, Loner and Quiet.
  OfferThroughPopUp(*gm.cats.back()->GetComponent<Cat>(), {2, 0, 0, 0, 3, 1, 1, 5, 0, 2, 1, 5, 3});
  for (const std::string& key : c.keysToTheCard) PressKey(key);
  ASSERT_EQ(Focused(), std::string(c.declinedCard) + "/RehomeButton");

  PressKey("enter");
  ASSERT_TRUE(Asking());
  PressKey("enter");  // Yes: the owner declines
  ASSERT_FALSE(Asking());
  EXPECT_FALSE(Interactable(*Descendant(*Window(sceneobject::kRehomeBoard), c.declinedCard), "RehomeButton"));
  EXPECT_EQ(Focused(), std::string(c.focusedAfter) + "/RehomeButton");

  PressKey("enter");
  EXPECT_TRUE(Asking()) << "the next Enter asks the next owner";
  EXPECT_NE(Window(sceneobject::kRehomeBoard), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Declines, RehomeKeysTest,
    ::testing::Values(DeclineCase{"FirstCardGivesWayToTheSecond", {"down", "down", "left", "left", "left"}, "OwnerCard0", "OwnerCard1"},
                      DeclineCase{"LastCardWrapsRoundToTheFirst", {"down", "down"}, "OwnerCard3", "OwnerCard0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
