// The goodbye card as a hasty player meets it: the second tap of a double tap on Yes leaves
// the card up; a key at once, and any press once it has stood a moment, takes it down (the
// first press too, whatever the key or button), without the press acting on the board or
// the tray.
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/ConfirmDialog.h"
#include "tests/support/BoardsFixture.h"

namespace {

class GoodbyeHasteTest : public BoardsFixture {
 protected:
  engine::GameObject& Board() { return *Window(sceneobject::kRehomeBoard); }
  bool GoodbyeShowing() { return world->Find(sceneobject::kRehomeGoodbye) != nullptr; }
  bool TrayOut() {
    for (SliderMenu* tray : world->FindObjectsOfType<SliderMenu>())
      if (tray->IsShown()) return true;
    return false;
  }

  // Pepper on the board with Loaf stored, and the question of the owner who takes her
  // (card 2, as the rehome board's tests script the draws) on screen.
  void AskToRehomePepper() {
    GameManager& gm = StartMainScene();
    gm.CreateCat(CatType::normCat2, "Pepper", Trait::Calm, Trait::Shy, 30, 80, 80, true);
    gm.MakeCatInactive(*gm.cats.front(), true);
    OfferThroughPopUp(*gm.cats.back()->GetComponent<Cat>(), {2, 0, 0, 0, 3, 1, 1, 5, 0, 2});
    Tap(*Descendant(Board(), "OwnerCard2"), "RehomeButton");
    ASSERT_NE(world->Find(sceneobject::kConfirmDialog), nullptr);
  }
  engine::Vector2 YesPoint() {
    return ScreenPoint(*Descendant(*world->Find(sceneobject::kConfirmDialog), "YesButton"));
  }
};

TEST_F(GoodbyeHasteTest, TheSecondTapOfADoubleTapOnYesLeavesTheCardUp) {
  AskToRehomePepper();
  const engine::Vector2 yes = YesPoint();
  screen->TapScreen(yes);
  RunFrames(4);
  ASSERT_TRUE(GoodbyeShowing());
  screen->TapScreen(yes);  // a double tap: the second lands on the card a few frames later
  RunFrames(4);
  EXPECT_TRUE(GoodbyeShowing()) << "the card went before the player could see it";

  RunSeconds(1);
  screen->TapScreen(yes);
  RunFrames(4);
  EXPECT_FALSE(GoodbyeShowing()) << "a tap once the card has stood a moment takes it down";
  EXPECT_TRUE(Board().activeInHierarchy());
}

TEST_F(GoodbyeHasteTest, AKeyTakesTheCardDownEvenInItsFirstMoment) {
  AskToRehomePepper();
  Answer("YesButton");
  ASSERT_TRUE(GoodbyeShowing());
  screen->PressKey("space");  // keys come one press at a time: no double tap to allow for
  RunFrames(4);
  EXPECT_FALSE(GoodbyeShowing());
  EXPECT_TRUE(Board().activeInHierarchy());
}

// A tap on Yes and an Esc in the same frame: the card opens in it, and the Esc, pressed
// before the card was there, leaves it up; the card still goes at the next press.
TEST_F(GoodbyeHasteTest, EscInTheFrameOfTheTapOnYesLeavesTheCardUp) {
  AskToRehomePepper();
  screen->TapScreen(YesPoint());  // the click is on the release, the frame after the press
  screen->HoldKey("escape", true, 1);
  screen->HoldKey("escape", false, 2);
  RunFrames(4);
  ASSERT_EQ(world->Find(sceneobject::kConfirmDialog), nullptr) << "the question was not answered";
  EXPECT_TRUE(GoodbyeShowing()) << "the Esc pressed with Yes took the card down unseen";
  EXPECT_TRUE(Board().activeInHierarchy()) << "the Esc closed the board behind the card";

  RunSeconds(1);
  screen->PressKey("escape");
  RunFrames(4);
  EXPECT_FALSE(GoodbyeShowing()) << "a later Esc takes the card down";
  EXPECT_TRUE(Board().activeInHierarchy()) << "and only the card";
}

// Each press once the card has stood a moment: one press takes it down, and only the card.
struct PressCase {
  const char* name;
  const char* key;  // a keyboard key, or none
  const char* pad;  // a controller button, or none
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class GoodbyeAnyPressTest : public GoodbyeHasteTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(GoodbyeAnyPressTest, OnePressTakesTheCardDownAndNothingElse) {
  AskToRehomePepper();
  Answer("YesButton");
  RunSeconds(1);
  ASSERT_TRUE(GoodbyeShowing());

  if (GetParam().key) screen->PressKey(GetParam().key);
  if (GetParam().pad) screen->PressPadButton(GetParam().pad);
  RunFrames(4);

  EXPECT_FALSE(GoodbyeShowing());
  EXPECT_TRUE(Board().activeInHierarchy()) << "the press closed the board behind the card";
  EXPECT_FALSE(TrayOut()) << "the press slid the tray out";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, GoodbyeAnyPressTest,
    ::testing::Values(PressCase{"Space", "space", nullptr}, PressCase{"Enter", "enter", nullptr},
                      PressCase{"ALetter", "a", nullptr}, PressCase{"AnArrow", "left", nullptr},
                      PressCase{"Tab", "tab", nullptr}, PressCase{"TheTrayKey", "t", nullptr},
                      PressCase{"Escape", "escape", nullptr}, PressCase{"ControllerSouth", nullptr, "a"},
                      PressCase{"ControllerEast", nullptr, "b"}, PressCase{"ControllerWest", nullptr, "x"},
                      PressCase{"ControllerStart", nullptr, "start"}, PressCase{"ControllerDpad", nullptr, "dpleft"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
