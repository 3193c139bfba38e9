// The cat details pop-up as a player uses it: the stat boxes, the store and rehome buttons,
// the relationship picture, and Esc closing the topmost window.
#include <algorithm>

#include "core/SaveSystem.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

// Plays the cat details pop-up through taps and key presses, then checks the shown windows, their
// texts, the sounds and the saved data. Each test starts from the same SetUp, with Loaf selected
// and the pop-up open, taps objects by name, and reads the result back with Shown, StatOf or
// TextOf. Sounds gather until TakeSounds hands them over and empties the record, so where it is
// called decides which actions a sound check covers. Checks that follow a stat change with no
// frames run in between also prove that the pop-up updates within that call.
const engine::Vector3 kOpenFloor{-2, -2, 0};

class PopUpScenarioTest : public MainScenePlay {
 protected:
  // The base SetUp must come first. A failed assertion here keeps the test body from running, so
  // the tests may rely on an open pop-up.
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
    // Placed right before the tap, so that the cat is in a known spot when she is tapped.
    PlaceCat(loaf(), kOpenFloor);
    TapCat(loaf());
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
    // Drops the sounds made by starting the scene and opening the pop-up, so a test hears only its
    // own.
    TakeSounds();
  }
  Cat& loaf() { return CatAt(0); }  // starts full and entertained, with no bond yet
  CatPopUpHandler& popUp() { return *engine.FindFirstObjectOfType<CatPopUpHandler>(); }
  // A hidden object gives a text such as "(Name hidden)" instead of a null access, so a failed
  // comparison says what was missing.
  std::string TextOf(const std::string& object) {
    engine::GameObject* go = Shown(object);
    if (!go) return "(" + object + " hidden)";
    return go->GetComponentInChildren<engine::ui::Text>()->text;
  }
  // A box may hold several texts, so the number is taken from the child object named "Stat". "(no
  // stat)" means that the box is shown but has no such child.
  std::string StatOf(const std::string& box) {
    engine::GameObject* go = Shown(box);
    if (!go) return "(" + box + " hidden)";
    for (auto* t : go->GetComponentsInChildren<engine::ui::Text>())
      if (t->gameObject().name == "Stat") return t->text;
    return "(no stat)";
  }
};

}  // namespace

TEST_F(PopUpScenarioTest, TheFullnessBoxFollowsTheStatAndSwapsWhenItLeavesTheMaximum) {
  EXPECT_FLOAT_EQ(popUp().catFullnessBar->fillAmount(), 1.0f);
  Tap("Fullness");
  EXPECT_EQ(StatOf("MaxFullnessBox"), "100/100");
  EXPECT_EQ(Shown("FullnessBox"), nullptr);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"select"});

  // One hunger interval plus a little slack, which takes fullness one step down, from 100 to 99.
  backend.RunSeconds(engine, loaf().hungerProcTime + 0.05);  // the cat grows a little hungry
  EXPECT_EQ(loaf().Fullness(), 99);
  EXPECT_EQ(Shown("MaxFullnessBox"), nullptr);
  EXPECT_EQ(StatOf("FullnessBox"), "99/100");
  EXPECT_FLOAT_EQ(popUp().catFullnessBar->fillAmount(), 0.99f);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"select"}) << "each change re-decides the box";

  loaf().FeedCat();
  EXPECT_EQ(StatOf("MaxFullnessBox"), "100/100") << "back at the maximum, the max box shows";
  EXPECT_EQ(Shown("FullnessBox"), nullptr);

  // The box is named as well because the pop-up has a "Close" of its own.
  Tap("MaxFullnessBox", "Close");
  EXPECT_EQ(Shown("MaxFullnessBox"), nullptr);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
}

TEST_F(PopUpScenarioTest, TheEntertainmentBoxShowsTheStatAndStaysOpenAsItChanges) {
  Tap("Entertainment");
  EXPECT_EQ(StatOf("EntertainmentBox"), "100/100");
  // Two intervals plus slack: 100 falls by 2 to 98, and the bar to 0.98. Unlike fullness, the same
  // box serves at the maximum and below it.
  backend.RunSeconds(engine, 2 * loaf().entertainmentProcTime + 0.05);
  EXPECT_EQ(StatOf("EntertainmentBox"), "98/100");
  EXPECT_FLOAT_EQ(popUp().catEntertainmentBar->fillAmount(), 0.98f);
}

TEST_F(PopUpScenarioTest, TheBondBoxSaysBestFriendsOnlyAtTheMaximum) {
  Tap("RelationshipPicture");
  EXPECT_EQ(StatOf("RelationshipBox"), "0/100");
  // The argument is added to the bond, not set: 0 + 99 gives 99, and the 1 that follows reaches
  // 100.
  loaf().ModifyRelationship(99);
  EXPECT_EQ(StatOf("RelationshipBox"), "99/100");
  loaf().ModifyRelationship(1);
  EXPECT_EQ(Shown("RelationshipBox"), nullptr);
  EXPECT_EQ(StatOf("MaxRelationshipBox"), "100/100");
}

// The box is open on Loaf while Mochi's bond rises by 60. It would read 60/100 if the pop-up
// listened to her too.
TEST_F(PopUpScenarioTest, AStatChangeOfAnotherCatNeverReachesThePopUp) {
  Cat& mochi = FosterNormalCat("Mochi");
  Tap("RelationshipPicture");
  mochi.ModifyRelationship(60);
  EXPECT_EQ(StatOf("RelationshipBox"), "0/100");
  EXPECT_EQ(TextOf("Name"), "Loaf");
}

// The lowest level has two pictures: the broken heart for a bond that fell, and a whole
// small heart for one that has not (a new cat's, or one that rose).
constexpr std::size_t kNewBond = ~std::size_t{0};

struct PictureCase {
  const char* name;
  int relationship;
  std::size_t picture;  // in the list of level pictures, or kNewBond
  int fellBy = 0;       // reached from this much higher, by a fall
};

class RelationshipPictureTest : public PopUpScenarioTest, public ::testing::WithParamInterface<PictureCase> {};

// A fall is played as a rise past the target and back: for 24 with fellBy 6 the bond goes to 30,
// then down to 24. It ends where the risen case does, but the last change was downward, which
// selects the other lowest picture.
TEST_P(RelationshipPictureTest, ThePictureCoversItsQuarterAndTheLastOneOnlyTheMaximum) {
  loaf().ModifyRelationship(GetParam().relationship + GetParam().fellBy);
  if (GetParam().fellBy) loaf().ModifyRelationship(-GetParam().fellBy);
  const CatData& data = *GameManager::Instance()->catData;
  const auto& pictures = data.GetRelationshipImages();
  // The cases index up to picture 4, so the size must hold before the lookup below.
  ASSERT_EQ(pictures.size(), 5u);
  ASSERT_TRUE(data.catNewBondImage);
  // kNewBond is the largest std::size_t and no valid index, so it has to be tested before the list
  // is read.
  const engine::SpriteRef expected = GetParam().picture == kNewBond ? data.catNewBondImage : pictures[GetParam().picture];
  EXPECT_EQ(popUp().catRelationshipImage->sprite, expected);
}

// The rows sit on both sides of the limits: 24 and 25, 74 still in the half's picture, 99 and 100.
// Falling from 60 to 50 still gives picture 2, so the direction matters only at the lowest level.
// Each name becomes part of a test name and must be unique.
INSTANTIATE_TEST_SUITE_P(Bond, RelationshipPictureTest,
                         ::testing::Values(PictureCase{"none_through_a_fall", 0, 0},
                                           PictureCase{"just_below_a_quarter_risen", 24, kNewBond},
                                           PictureCase{"just_below_a_quarter_after_a_fall", 24, 0, 6},
                                           PictureCase{"a_quarter", 25, 1}, PictureCase{"half", 50, 2},
                                           PictureCase{"half_after_a_fall", 50, 2, 10},
                                           PictureCase{"just_below_three_quarters", 74, 2},
                                           PictureCase{"just_below_the_maximum", 99, 3},
                                           PictureCase{"the_maximum", 100, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopUpScenarioTest, StoringFromThePopUpParksTheCatOnceAndKeepsItSelected) {
  GameManager& gm = *GameManager::Instance();
  Tap("StoreButton");
  EXPECT_FALSE(loaf().IsCatActive());
  EXPECT_EQ(gm.currentActiveCats, 0);
  EXPECT_EQ(loaf().gameObject().transform().position().xy(), gm.hidePos);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr) << "the pop-up stays on the stored cat";
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"open"});

  // The button is still there because the pop-up stayed open. Storing twice would take the active
  // count below 0.
  Tap("StoreButton");
  EXPECT_TRUE(TakeSounds().empty()) << "a stored cat is not stored again";
  EXPECT_EQ(gm.currentActiveCats, 0);
}

TEST_F(PopUpScenarioTest, ACatStoredFromThePopUpIsStoredOnDiskAtOnce) {
  Tap("StoreButton");
  ASSERT_FALSE(loaf().IsCatActive());
  // The file as the next start reads it, had the display been lost now with no quit save.
  std::optional<PlayerData> saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  // One entry for each cat: Loaf is the only one, and she is stored.
  EXPECT_EQ(saved->activeStates, std::vector<bool>{false});
}

TEST_F(PopUpScenarioTest, ASpecialCatIsNeverRehomedItsBoxSaysWhy) {
  Tap("Fullness");
  // Makes sure a box is open, or the check that the other boxes close would prove nothing.
  ASSERT_NE(Shown("MaxFullnessBox"), nullptr);
  Tap("RehomeButton");
  EXPECT_NE(Shown("SpecialCatBox"), nullptr);
  EXPECT_EQ(Shown("MaxFullnessBox"), nullptr) << "the other boxes close";
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
  Tap("OkButton");
  EXPECT_EQ(Shown("SpecialCatBox"), nullptr);
  EXPECT_EQ(GameManager::Instance()->cats.size(), 1u);
}

TEST_F(PopUpScenarioTest, FeedAndPlayButtonsAreThere) {
  EXPECT_EQ(TextOf("FeedButton"), "Feed");
  EXPECT_EQ(TextOf("PetButton"), "Play");
  EXPECT_NE(Shown("FeedButton")->GetComponent<engine::ui::Button>(), nullptr);
}

TEST_F(PopUpScenarioTest, EscClosesTheTopmostWindowFirstAndNothingWhenNoneIsOpen) {
  Tap("Entertainment");
  ASSERT_NE(Shown("EntertainmentBox"), nullptr);
  PressKey("escape");
  EXPECT_EQ(Shown("EntertainmentBox"), nullptr);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), &loaf());

  Tap("Entertainment");
  PlaceCat(loaf(), {-5, -3, 0});  // clear of the box
  // Empties the record so that the count below covers just the tap on the cat.
  TakeSounds();
  TapCat(loaf());  // tapping the cat again leaves the box on top
  ASSERT_EQ(TakeSounds().size(), 1u) << "the tap reached the cat";
  PressKey("escape");
  EXPECT_EQ(Shown("EntertainmentBox"), nullptr);
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);

  PressKey("escape");
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), nullptr) << "closing the pop-up releases the cat";
  EXPECT_FALSE(Paused(loaf()));
  EXPECT_NE(Shown(sceneobject::kTutorialButton), nullptr);

  TakeSounds();
  PressKey("escape");
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_NE(Shown(sceneobject::kTutorialButton), nullptr);
}

// After the release the cat is tapped again, and the bond rises from 0 to 30. The box would stay
// at 0/100 if reopening did not connect the pop-up to her again.
TEST_F(PopUpScenarioTest, TheCloseBadgeReleasesTheCat) {
  Tap("Close");
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), nullptr);
  // Shown again on the same cat, it follows the cat's events afresh.
  PlaceCat(loaf(), kOpenFloor);
  TapCat(loaf());
  Tap("RelationshipPicture");
  loaf().ModifyRelationship(30);
  EXPECT_EQ(StatOf("RelationshipBox"), "30/100");
}

namespace {
// Every text shown in a window, for checking what a player reads there.
std::vector<std::string> TextsIn(engine::GameObject& window) {
  std::vector<std::string> texts;
  for (auto* t : window.GetComponentsInChildren<engine::ui::Text>()) texts.push_back(t->text);
  return texts;
}
// Compares whole texts, so "Store" is not found in a longer text such as "Stored".
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}
}  // namespace

TEST_F(PopUpScenarioTest, ACatStoredFromThePopUpShowsAsStoredInTheStorageList) {
  Tap("StoreButton");
  Tap("Close");
  // Gives the windows time to finish moving before the next tap.
  Frames(30);
  Tap("TrayTab");
  Frames(30);
  Tap("StorageButton");
  Frames(2);
  engine::GameObject* list = Shown(sceneobject::kStorageList);
  ASSERT_NE(list, nullptr);
  auto texts = TextsIn(*list);
  EXPECT_TRUE(Has(texts, "Loaf"));
  EXPECT_TRUE(Has(texts, "Take out")) << "the list was rebuilt with Loaf stored";
  // Loaf is the only cat, so no other row can offer "Store".
  EXPECT_FALSE(Has(texts, "Store"));
}

TEST_F(PopUpScenarioTest, RehomingANormalCatHandsItToTheRehomeBoard) {
  Cat& mochi = FosterNormalCat("Mochi");
  PlaceCat(mochi, {1.5f, -2.5f, 0});
  TapCat(mochi);
  // The rehome button acts on the selected cat. With Loaf still selected, the refusal for special
  // cats would be tested instead.
  ASSERT_EQ(selection().selectedCat.get(), &mochi);
  Tap("RelationshipPicture");
  Tap("RehomeButton");
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(Shown("RelationshipBox"), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), nullptr);
  EXPECT_FALSE(Paused(mochi)) << "the cat is released while it waits for an owner";
  engine::GameObject* board = Shown(sceneobject::kRehomeBoard);
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Has(TextsIn(*board), "Mochi"));

  PressKey("escape");
  EXPECT_EQ(Shown(sceneobject::kRehomeBoard), nullptr);
  // Loaf and Mochi are both still there: pressing the rehome button only lists the cat on the
  // board.
  EXPECT_EQ(GameManager::Instance()->cats.size(), 2u) << "closing the board rehomes nobody";
}
