// Care that shows in the room: a minigame's gains rise over the cat that played it, hungry
// and bored cats show a need bubble over their heads, and a cat new to the player shows a
// whole heart for its bond, not the broken one of a bond that fell. Played on the real main
// scene and feeding game as a player plays them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CatAI.h"
#include "core/RosterActions.h"
#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "mainscene/NeedBubbles.h"
#include "mainscene/RisingCareText.h"
#include "minigames/FeedingMinigameManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/support/MinigameFixture.h"

using engine::GameObject;

namespace {

// Where the tests put Loaf before they tap her or read where her head is; a test that needs
// another spot passes its own.
constexpr engine::Vector3 kClearOfTheWindows{-2, -2, 0};

// The helpers run in a fixed order: EnterFeedingWith, then FeedTheWantedFood or an early exit,
// then BackToTheRoom, and only then Gains or a bubble is read. Helpers that use ASSERT return
// void, as gtest requires, and a fatal failure ends the helper alone, not the test that called it.
class CareFeedbackTest : public MinigameFixture {
 protected:
  Cat& Loaf() { return CatAt(0); }
  const CatData& Catalogue() { return *Content()->catalogue.catData; }

  // Loaf with these stats, tapped where she stands and, when asked, put in storage from her
  // pop-up; then the pop-up's Feed button into the feeding game.
  void EnterFeedingWith(int fullness, int relationship, bool stored = false) {
    // The scene must be up first, since Loaf() is looked up among its cats. The stats are then
    // written straight to the fields, so no feeding or bond method runs before the game does.
    StartMainScene();
    Loaf()._fullness = fullness;
    Loaf()._relationship = relationship;
    PlaceCat(Loaf(), kClearOfTheWindows);
    TapCat(Loaf());
    // A paused cat shows that the tap reached her, so the buttons tapped next belong to her
    // pop-up.
    ASSERT_TRUE(Paused(Loaf()));
    if (stored) {
      Tap("StoreButton");
      ASSERT_FALSE(Loaf().IsCatActive());
    }
    Tap("FeedButton");
    ASSERT_GT(RunUntilScene(SceneBuildData::feedingSceneBuildIndex), 0);
    Frames(1);
  }
  void FeedTheWantedFood() {
    FeedingMinigameManager& feeding = *FeedingMinigameManager::Instance();
    // The wanted type is read at the moment of the drag, so this works whichever food the game
    // asks for.
    backend.DragScreen(ScreenOf(*FoodItem(feeding.wantedFoodType)), ScreenOf(*engine::FindWithTag("ValidDrop")), 20);
    // Waits for the game to take the food; a test that went on sooner could leave before there is
    // any gain to show.
    ASSERT_GT(RunUntil([&] { return feeding.isCatHappy; }, {1.0f / 60}, 2), 0);
  }
  void BackToTheRoom() {
    // Throws away the sounds recorded so far, so a later TakeSounds holds only what played from
    // the return on. Without it a sound from the feeding game could pass for the room's pop.
    TakeSounds();
    // Nothing is pressed here: the game goes back by itself, either after the feeding or after the
    // escape key that the test sent.
    ASSERT_GT(RunUntilScene(SceneBuildData::mainGameSceneBuildIndex, 12), 0);
    Frames(1);
  }

  // Null when no gains are showing, so tests check both presence and absence by comparing with
  // nullptr.
  RisingCareText* Gains() {
    GameObject* go = Shown("CareGains");
    return go ? go->GetComponent<RisingCareText>() : nullptr;
  }
  engine::Rect CanvasRectOf(const GameObject& go) {
    return go.GetComponent<engine::ui::RectTransform>()->canvasRect();
  }
  // The top middle of the cat's collider, where its head is, in canvas pixels.
  engine::Vector2 HeadOf(const Cat& cat) {
    // The world point goes to screen pixels and then to canvas units, which makes it comparable
    // with CanvasRectOf. Canvas y grows upwards, so a larger y is higher in the room.
    const engine::Bounds box = cat.gameObject().GetComponent<engine::Collider2D>()->bounds();
    auto* canvas = engine.FindFirstObjectOfType<engine::ui::Canvas>();
    return canvas->ScreenToCanvasPoint(ScreenOf(engine::Vector3{box.center.x, box.max().y, 0}));
  }
};

// ---------------------------------------------------------------- gains after a minigame

struct GainsCase {
  // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Loaf's stats before the game; the expected line is the difference the feeding makes to them.
  int fullness, relationship;
  bool stored;
  const char* line;
  // True when the old and new bond fall under different pictures; only then is the BondChange row
  // expected.
  bool bondPictureChanges;
};

// CareFeedbackTest already derives from a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class GainsAfterFeedingTest : public CareFeedbackTest, public ::testing::WithParamInterface<GainsCase> {};

TEST_P(GainsAfterFeedingTest, RiseOverTheCatWithTheNumbersTheGameGaveAndFade) {
  const GainsCase& c = GetParam();
  EnterFeedingWith(c.fullness, c.relationship, c.stored);
  FeedTheWantedFood();
  BackToTheRoom();

  RisingCareText* gains = Gains();
  ASSERT_NE(gains, nullptr) << "the room shows what the game changed";
  EXPECT_EQ(gains->line->text, c.line);
  EXPECT_TRUE(gains->IsRisingOver(Loaf()));
  // BackToTheRoom emptied the record before the return, so this pop came with the gains.
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "pop"), sounds.end()) << "with a pop";
  const bool rowShown = Shown("BondChange") != nullptr;
  EXPECT_EQ(rowShown, c.bondPictureChanges);
  if (rowShown) {
    const float max = Loaf().MaxRelationship();
    // The old picture is worked out from the bond the case started with and the new one from the
    // bond Loaf has now, both against the same maximum. In the first case these are 20 and 30.
    EXPECT_EQ(gains->oldBond->sprite, Catalogue().GetRelationshipImage(c.relationship, max, false));
    EXPECT_EQ(gains->newBond->sprite, Catalogue().GetRelationshipImage(Loaf().Relationship(), max, false));
    EXPECT_NE(gains->oldBond->sprite, gains->newBond->sprite);
  }

  // Over her head when she roams, over the middle of the room when she waits in storage.
  const engine::Rect start = CanvasRectOf(gains->gameObject());
  // x is the left edge, so half the width is added to get the middle. For a stored cat that must
  // be 640, half of the 1280-wide canvas.
  const float centreX = start.x + start.width / 2;
  if (c.stored)
    EXPECT_NEAR(centreX, 640, 1);
  else
    EXPECT_NEAR(centreX, HeadOf(Loaf()).x, 1);
  // y is the bottom edge of the text, so the whole text has to clear the head. A stored cat has no
  // head to clear, and the text need only be above the canvas bottom.
  EXPECT_GT(start.y, c.stored ? 0 : HeadOf(Loaf()).y) << "above the head";

  // It rises, stays clear while rising, then fades and goes.
  Frames(60);
  // The checks follow one timeline: after 60 frames the text is higher and fully opaque, after 120
  // it is partly faded, and after 180 it is gone.
  const engine::Rect later = CanvasRectOf(gains->gameObject());
  EXPECT_GT(later.y, start.y + 20);
  EXPECT_FLOAT_EQ(gains->line->color.a, 1);
  Frames(60);
  // Must be an ASSERT: the next lines read through the pointer taken earlier, which is only good
  // while the gains still show.
  ASSERT_NE(Gains(), nullptr);
  EXPECT_LT(gains->line->color.a, 1) << "fading near the end";
  EXPECT_GT(gains->line->color.a, 0);
  Frames(60);
  EXPECT_EQ(Gains(), nullptr) << "gone after its rise";
}

// Feeding adds up to 85 fullness and 10 bond, each stopping at 100. So 10 becomes 95 and shows
// +85, while 40 would pass 100 and shows only +60. A stat already at 100 gains nothing and is left
// out of the line. Bond 20 to 30 changes the picture, 0 to 10 does not.
INSTANTIATE_TEST_SUITE_P(
    Feeding, GainsAfterFeedingTest,
    ::testing::Values(GainsCase{"AHungryCatWhoseBondReachesTheNextPicture", 10, 20, false, "+85 fullness, +10 bond", true},
                      GainsCase{"AFullCatGainsOnlyBond", 100, 0, false, "+10 bond", false},
                      GainsCase{"ACatAtItsBondMaximumGainsOnlyFullness", 40, 100, false, "+60 fullness", false},
                      GainsCase{"AStoredCatIsNamed", 10, 20, true, "Loaf: +85 fullness, +10 bond", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape is pressed before any food is dropped, so no stat has changed and the room has nothing to
// tell.
TEST_F(CareFeedbackTest, AGameLeftEarlyShowsNothingInTheRoom) {
  EnterFeedingWith(10, 20);
  PressKey("escape");
  BackToTheRoom();
  EXPECT_EQ(Gains(), nullptr);
  const std::vector<std::string> sounds = TakeSounds();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "pop"), 0);
  // Half a minute's worth is not needed: 30 further frames are enough to catch gains that appear
  // some frames after the room loads.
  Frames(30);
  EXPECT_EQ(Gains(), nullptr) << "not later either";
}

// An outcome is used up by the first room that shows it. The first check matters, because without
// gains the second load would prove nothing.
TEST_F(CareFeedbackTest, TheGainsShowOnceAndNotInTheNextRoom) {
  EnterFeedingWith(10, 20);
  FeedTheWantedFood();
  BackToTheRoom();
  ASSERT_NE(Gains(), nullptr);
  // The room loaded again (a later return from a game left early) shows nothing old.
  engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  Frames(1);
  EXPECT_EQ(Gains(), nullptr);
}

// ---------------------------------------------------------------- need bubbles

enum class Bubble { None, Food, Yarn };

// Stats given to Loaf directly in the room, with the bubble they should lead to.
struct NeedCase {
  const char* name;
  int fullness, entertainment;
  Bubble bubble;
};

// Serves both TEST_P and TEST_F. Only the TEST_P has a parameter, so GetParam must not be called
// from the helpers here or from the TEST_F tests.
class NeedBubbleTest : public CareFeedbackTest, public ::testing::WithParamInterface<NeedCase> {
 protected:
  // Bubbles are found by object name, the prefix followed by the cat's name; null means that none
  // is showing for this cat.
  GameObject* BubbleOf(const Cat& cat) { return Shown("NeedBubble " + cat.GetName()); }
  engine::SpriteRef SpriteOf(GameObject* bubble) { return bubble->GetComponent<engine::ui::Image>()->sprite; }
  void StartWithLoaf(int fullness, int entertainment, engine::Vector3 at = kClearOfTheWindows) {
    StartMainScene();
    Loaf()._fullness = fullness;
    Loaf()._entertainment = entertainment;
    PlaceCat(Loaf(), at);
    // Gives the room time to see the new stats and place before a test looks for the bubble.
    Frames(2);
  }
};

TEST_P(NeedBubbleTest, ShowsTheNeedThatWinsOverTheCatsHead) {
  const NeedCase& c = GetParam();
  StartWithLoaf(c.fullness, c.entertainment);
  GameObject* bubble = BubbleOf(Loaf());
  if (c.bubble == Bubble::None) {
    EXPECT_EQ(bubble, nullptr);
    return;
  }
  ASSERT_NE(bubble, nullptr);
  // When both stats are low the food picture is expected, so hunger wins over boredom.
  EXPECT_EQ(SpriteOf(bubble), c.bubble == Bubble::Food ? Content()->care.needFood : Content()->care.needYarn);
  const engine::Rect rect = CanvasRectOf(*bubble);
  const engine::Vector2 head = HeadOf(Loaf());
  // The bubble's bottom edge dips below the head by 6% of its own height: a bubble 100 high starts
  // 6 under the head point.
  EXPECT_NEAR(rect.y, head.y - rect.height * 0.06f, 1) << "its lowest puff just over the head";
  // The head need only lie between the bubble's sides; the bubble does not have to be centred on
  // it.
  EXPECT_GT(head.x, rect.x);
  EXPECT_LT(head.x, rect.x + rect.width);
  const auto images = engine.FindObjectsOfType<engine::ui::Image>();
  // Matches the prefix, not Loaf's full bubble name, so an extra bubble under another name would
  // be counted too.
  EXPECT_EQ(std::count_if(images.begin(), images.end(),
                          [](auto* image) { return image->gameObject().name.starts_with("NeedBubble"); }),
            1)
      << "one bubble per cat";
}

// The thresholds in content/data/care.json are 30 for both.
INSTANTIATE_TEST_SUITE_P(Stats, NeedBubbleTest,
                         ::testing::Values(NeedCase{"FedAndAmused", 100, 100, Bubble::None},
                                           NeedCase{"AtTheHungryLevel", 30, 100, Bubble::None},
                                           NeedCase{"JustBelowTheHungryLevel", 29, 100, Bubble::Food},
                                           NeedCase{"AtTheBoredLevel", 100, 30, Bubble::None},
                                           NeedCase{"JustBelowTheBoredLevel", 100, 29, Bubble::Yarn},
                                           NeedCase{"HungryAndBoredShowsFood", 10, 5, Bubble::Food},
                                           NeedCase{"EmptyOfBoth", 0, 0, Bubble::Food}),
                         [](const auto& info) { return std::string(info.param.name); });

// One cat is taken through moving, feeding, hunger again and storage, with frames run after each
// change because the bubble is brought up to date as frames pass.
TEST_F(NeedBubbleTest, FollowsTheCatAndGoesOnceItIsFedOrStored) {
  StartWithLoaf(10, 100);
  ASSERT_NE(BubbleOf(Loaf()), nullptr);
  PlaceCat(Loaf(), {3, -1, 0});
  Frames(1);
  const engine::Rect rect = CanvasRectOf(*BubbleOf(Loaf()));
  EXPECT_GT(HeadOf(Loaf()).x, rect.x);
  EXPECT_LT(HeadOf(Loaf()).x, rect.x + rect.width);
  Loaf().FeedCat();
  Frames(1);
  EXPECT_EQ(BubbleOf(Loaf()), nullptr) << "fed, she asks for nothing";
  // Back under the level of 30, so that the bubble is there to vanish when she is stored.
  Loaf()._fullness = 10;
  Frames(1);
  ASSERT_NE(BubbleOf(Loaf()), nullptr);
  GameManager::Instance()->MakeCatInactive(Loaf().gameObject(), true);
  Frames(2);
  EXPECT_EQ(BubbleOf(Loaf()), nullptr) << "a stored cat is not in the room";
}

TEST_F(NeedBubbleTest, HidesWhileAWindowCoversTheRoom) {
  StartWithLoaf(10, 100);
  ASSERT_NE(BubbleOf(Loaf()), nullptr);
  Tap(sceneobject::kTutorialButton);
  // Makes sure the window did open; otherwise a missing bubble would have another cause.
  ASSERT_NE(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_EQ(BubbleOf(Loaf()), nullptr);
  PressKey("escape");
  ASSERT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_NE(BubbleOf(Loaf()), nullptr) << "back once the window closes";
}

TEST_F(NeedBubbleTest, OnTheSelectedCatHidesOnlyWhereItWouldRunIntoThePopUp) {
  StartWithLoaf(10, 100, {-5, -2, 0});
  TapCat(Loaf());
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_NE(BubbleOf(Loaf()), nullptr) << "far from the pop-up it stays";

  // Selected where her bubble would lie on the pop-up: hidden while she is selected.
  PressKey("escape");
  // The pop-up must be closed before she is moved, so that the next check sees her unselected.
  ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr);
  PlaceCat(Loaf(), {5, -1.5f, 0});
  Frames(1);
  // The bubble does show at this spot while she is unselected, so its absence after the tap comes
  // from the selection.
  ASSERT_NE(BubbleOf(Loaf()), nullptr);
  TapCat(Loaf());
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(BubbleOf(Loaf()), nullptr);
  PressKey("escape");
  ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_NE(BubbleOf(Loaf()), nullptr);
}

TEST_F(NeedBubbleTest, StaysAwayWhileTheCatsGainsRiseOverIt) {
  // Full already, so the feeding raises only her bond; that is still a gain to show.
  EnterFeedingWith(100, 20);
  Loaf()._entertainment = 5;  // bored, which feeding does not mend
  FeedTheWantedFood();
  BackToTheRoom();
  ASSERT_NE(Gains(), nullptr);
  EXPECT_EQ(BubbleOf(Loaf()), nullptr);
  ASSERT_GT(RunUntil([&] { return Gains() == nullptr; }, {1.0f / 60}, 5), 0);
  // One more frame lets the bubble return after the gains have gone.
  Frames(1);
  ASSERT_NE(BubbleOf(Loaf()), nullptr);
  EXPECT_EQ(SpriteOf(BubbleOf(Loaf())), Content()->care.needYarn);
}

// ---------------------------------------------------------------- a new cat's bond picture

class NewBondPictureTest : public CareFeedbackTest {
 protected:
  // Selects the cat as a player would and reads the picture from the pop-up. It returns a value,
  // so it can't use ASSERT; the null checks keep a missing pop-up a plain test failure. It may be
  // called twice for one cat, and the pop-up must then still hold that cat.
  engine::SpriteRef PopUpPictureOf(Cat& cat) {
    PlaceCat(cat, kClearOfTheWindows);
    TapCat(cat);
    auto* popUp = engine.FindFirstObjectOfType<CatPopUpHandler>();
    EXPECT_NE(popUp, nullptr);
    EXPECT_EQ(popUp ? popUp->currentCat.get() : nullptr, &cat);
    return popUp ? popUp->catRelationshipImage->sprite.get() : nullptr;
  }
  // The broken heart is the first of the bond pictures, the one for the lowest level.
  engine::SpriteRef BrokenHeart() { return Catalogue().GetRelationshipImages().front(); }
};

// The bond is 0 before and after, so the number alone can't choose the picture: what changes it is
// that a fall has happened.
TEST_F(NewBondPictureTest, TheStarterCatShowsAWholeHeartUntilItsBondFalls) {
  StartMainScene();
  ASSERT_EQ(Loaf().Relationship(), 0);
  EXPECT_EQ(PopUpPictureOf(Loaf()), Catalogue().catNewBondImage);
  EXPECT_NE(PopUpPictureOf(Loaf()), BrokenHeart());

  // Left to go hungry: at the fall that empties her fullness the bond falls (at 0 it stays
  // 0), and the broken heart shows.
  Loaf()._fullness = 1;
  // Runs just past one hunger step, enough to take fullness from 1 to 0. The pop-up stays open, so
  // its picture must change without a new tap.
  backend.RunSeconds(engine, Loaf().hungerProcTime + 0.05);
  ASSERT_EQ(Loaf().Fullness(), 0);
  EXPECT_EQ(engine.FindFirstObjectOfType<CatPopUpHandler>()->catRelationshipImage->sprite, BrokenHeart());
}

TEST_F(NewBondPictureTest, AFosteredCatShowsAWholeHeartAndTheBrokenOneOnceItsBondFalls) {
  GameManager& gm = StartMainScene();
  ASSERT_EQ(RosterActions(gm).Foster({CatType::normCat3, "Mochi", Trait::Calm, Trait::Shy}),
            RosterOutcome::fosteredToRoom);
  Frames(1);
  // Loaf holds index 0, so the fostered cat is the next one.
  Cat& mochi = CatAt(1);
  EXPECT_EQ(PopUpPictureOf(mochi), Catalogue().catNewBondImage);
  mochi.ModifyRelationship(20);
  EXPECT_EQ(engine.FindFirstObjectOfType<CatPopUpHandler>()->catRelationshipImage->sprite, Catalogue().catNewBondImage)
      << "a bond that rose within the lowest level";
  // A fall is judged against the last value, not the starting one: after +20 and -2 the bond is 18
  // above where it began, yet the heart breaks.
  mochi.ModifyRelationship(-2);
  EXPECT_EQ(engine.FindFirstObjectOfType<CatPopUpHandler>()->catRelationshipImage->sprite, BrokenHeart())
      << "its first fall, from where it was";
}

}  // namespace
