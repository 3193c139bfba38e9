// The rehome board played with the keyboard: after an owner declines, the focus moves on to
// the next owner still waiting, and after a No it goes back to the owner who was asked, so
// the Enter that follows asks an owner rather than landing on the board's close button and
// shutting the board.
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

class RehomeKeysFixture : public BoardsFixture {
 protected:
  void PressKey(const std::string& key) {
    screen->PressKey(key);
    RunFrames(3);
  }
  bool Asking() { return world->Find(sceneobject::kConfirmDialog) != nullptr; }
  // Pepper on the board, the owners dealt: card 2 rigged (Calm); cards 0, 1 and 3 ask for
  // Social, Loner and Quiet.
  void OfferPepper() {
    GameManager& gm = StartMainScene();
    gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
    OfferThroughPopUp(*gm.cats.back()->GetComponent<Cat>(), {2, 0, 0, 0, 3, 1, 1, 5, 0, 2, 1, 5, 3});
  }
};

class RehomeKeysTest : public RehomeKeysFixture, public ::testing::WithParamInterface<DeclineCase> {};

TEST_P(RehomeKeysTest, AfterADeclineTheFocusMovesToTheNextOwnerStillWaiting) {
  const DeclineCase& c = GetParam();
  OfferPepper();
  for (const std::string& key : c.keysToTheCard) PressKey(key);
  ASSERT_EQ(FocusedPath(), std::string(c.declinedCard) + "/RehomeButton");

  PressKey("enter");
  ASSERT_TRUE(Asking());
  PressKey("enter");  // Yes: the owner declines
  ASSERT_FALSE(Asking());
  EXPECT_FALSE(Interactable(*Descendant(*Window(sceneobject::kRehomeBoard), c.declinedCard), "RehomeButton"));
  EXPECT_EQ(FocusedPath(), std::string(c.focusedAfter) + "/RehomeButton");

  PressKey("enter");
  EXPECT_TRUE(Asking()) << "the next Enter asks the next owner";
  EXPECT_NE(Window(sceneobject::kRehomeBoard), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Declines, RehomeKeysTest,
    ::testing::Values(DeclineCase{"FirstCardGivesWayToTheSecond", {"down", "down", "left", "left", "left"}, "OwnerCard0", "OwnerCard1"},
                      DeclineCase{"LastCardWrapsRoundToTheFirst", {"down", "right", "right", "right"}, "OwnerCard3", "OwnerCard0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoCase {
  const char* name;
  std::vector<std::string> keysThatSayNo;  // with the question asked, the focus on Yes
};
void PrintTo(const NoCase& c, std::ostream* os) { *os << c.name; }

class RehomeNoKeysTest : public RehomeKeysFixture, public ::testing::WithParamInterface<NoCase> {};

// The last card, far from the first owner where the board puts the focus as it opens, so
// the focus coming back is told apart from the focus starting over.
TEST_P(RehomeNoKeysTest, AfterNoTheFocusGoesBackToTheOwnerWhoWasAsked) {
  OfferPepper();
  for (const char* key : {"down", "right", "right", "right"}) PressKey(key);
  ASSERT_EQ(FocusedPath(), "OwnerCard3/RehomeButton");
  PressKey("enter");
  ASSERT_TRUE(Asking());
  for (const std::string& key : GetParam().keysThatSayNo) PressKey(key);
  ASSERT_FALSE(Asking());
  EXPECT_EQ(FocusedPath(), "OwnerCard3/RehomeButton");

  PressKey("enter");
  EXPECT_NE(world->Find(sceneobject::kRehomeBoard), nullptr) << "the Enter after No shut the board";
  EXPECT_TRUE(Asking()) << "the Enter after No asks the same owner again";
}

INSTANTIATE_TEST_SUITE_P(Answers, RehomeNoKeysTest,
                         ::testing::Values(NoCase{"TheNoButton", {"right", "enter"}}, NoCase{"Escape", {"escape"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
