// Selecting cats in the main scene as a player does: taps on the cats, on the room, on the
// windows, the tutorial, touches and the switch from one cat to another.
#include <algorithm>

#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "platform/ui/Text.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

// Acts through taps and touches at screen points, then compares the places where a selection
// shows: the selection manager's current cat, the game manager's last chosen cat, the pop-up and
// help button, the cat's pause and the sounds played. TakeSounds hands over the sounds since its
// last call and empties the list, so each call marks the start of the next measurement. Cats are
// put on fixed spots before they are tapped, because a cat that is not selected walks about.
const engine::Vector3 kOpenFloor{-2, -2, 0};       // clear of every window
const engine::Vector3 kBesideFloor{1.5f, -2.5f, 0};
const engine::Vector3 kBelowTutorial{-5.5f, -4.2f, 0};  // under the tutorial panel's bottom edge

// Either clip counts, so a test does not depend on which of the two is played.
bool IsMeow(const std::string& clip) { return clip == "meow" || clip == "meow2"; }

class SelectionScenarioTest : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
    // Drops whatever the scene played while starting, so later counts hold only the test's own
    // sounds.
    TakeSounds();
  }
  Cat& loaf() { return CatAt(0); }
};

}  // namespace

TEST_F(SelectionScenarioTest, TappingACatOpensThePopUpOnItPlaysItsSoundAndRecordsIt) {
  PlaceCat(loaf(), kOpenFloor);
  // The button has to be showing before the tap, or its absence afterwards would prove nothing.
  ASSERT_NE(Shown(sceneobject::kTutorialButton), nullptr);
  TapCat(loaf());

  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(Shown(sceneobject::kPopUp)->GetComponentInChildren<CatPopUpHandler>()->nameText->text, "Loaf");
  EXPECT_EQ(Shown(sceneobject::kTutorialButton), nullptr) << "the help button hides while a cat is selected";
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
  EXPECT_EQ(GameManager::Instance()->GetSelectedCat(), &loaf());
  EXPECT_TRUE(Paused(loaf()));
  auto sounds = TakeSounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(IsMeow(sounds[0])) << sounds[0] << ": Loaf is far from its best bond";

  TapCat(loaf());
  EXPECT_EQ(TakeSounds().size(), 1u) << "tapping the selected cat again plays its sound again";
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
}

TEST_F(SelectionScenarioTest, TappingTheRoomDeselectsButTheGameKeepsTheLastSelectedCat) {
  PlaceCat(loaf(), kOpenFloor);
  TapCat(loaf());
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);

  backend.TapWorld(kBesideFloor + engine::Vector3{0, 1.5f, 0});
  Frames(2);
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_NE(Shown(sceneobject::kTutorialButton), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), nullptr);
  EXPECT_FALSE(Paused(loaf())) << "a released cat walks on";
  // The two records part here: the selection manager is empty while the game manager still holds
  // Loaf, so a cat from GetSelectedCat does not mean that one is selected now.
  EXPECT_EQ(GameManager::Instance()->GetSelectedCat(), &loaf());

  TakeSounds();
  backend.TapWorld(kBesideFloor);
  Frames(2);
  EXPECT_TRUE(TakeSounds().empty()) << "a tap on the room with nothing selected changes nothing";
}

TEST_F(SelectionScenarioTest, ATapWhereNothingCanBeHitKeepsTheSelection) {
  PlaceCat(loaf(), kOpenFloor);
  TapCat(loaf());
  // With this collider on, a tap on the floor hits the room and deselects. Switched off, the same
  // tap hits nothing, which shows that a hit on the room releases the cat, not merely a miss.
  Shown("Background Collider")->SetActive(false);  // leaves empty space around the cat
  backend.TapWorld(kBesideFloor);
  Frames(2);
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
}

TEST_F(SelectionScenarioTest, APressOnAWindowNeverReachesTheRoomBehindIt) {
  PlaceCat(loaf(), kOpenFloor);
  TapCat(loaf());
  Tap("Hint");  // plain text on the pop-up's panel, over the room
  Tap("BondCaption");
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);

  // A cat standing behind the pop-up cannot be picked through it.
  Cat& mochi = FosterNormalCat("Mochi");
  engine::Vector2 behind = ScreenPointOf("Hint");
  engine::Vector3 world = engine::Camera::main()->ScreenToWorldPoint(behind);
  // A cat's body is taken to be 0.4 above its position, so the cat goes that much lower to bring
  // its body behind the text: for a world point at y 1.0 it stands at y 0.6.
  PlaceCat(mochi, world - engine::Vector3{0, 0.4f, 0});
  Frames(1);
  backend.TapScreen(behind);
  Frames(2);
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
}

TEST_F(SelectionScenarioTest, TheTutorialBlocksTapsOnCatsUntilItIsClosed) {
  PlaceCat(loaf(), kBelowTutorial);
  Tap(sceneobject::kTutorialButton);
  ASSERT_NE(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"open"});

  // Loaf stands clear of the panel, so it is the open tutorial that stops this tap and not
  // something covering the cat.
  TapCat(loaf());
  EXPECT_EQ(selection().selectedCat.get(), nullptr);
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_TRUE(TakeSounds().empty());

  Tap("GotIt");
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close"});
  // Loaf was not selected and so not paused while the tutorial was open; it is put back on its
  // spot before the next tap.
  PlaceCat(loaf(), kBelowTutorial);
  TapCat(loaf());
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
}

TEST_F(SelectionScenarioTest, SwitchingToAnotherCatReleasesTheEarlierOne) {
  Cat& mochi = FosterNormalCat("Mochi");
  PlaceCat(loaf(), kOpenFloor);
  PlaceCat(mochi, kBesideFloor);
  TapCat(loaf());
  // There is no tap on the room in between, so the switch itself has to release Loaf.
  TapCat(mochi);
  EXPECT_EQ(selection().selectedCat.get(), &mochi);
  EXPECT_TRUE(Paused(mochi));
  EXPECT_FALSE(Paused(loaf())) << "the earlier cat walks on";
  EXPECT_EQ(Shown(sceneobject::kPopUp)->GetComponent<CatPopUpHandler>()->nameText->text, "Mochi");
  EXPECT_EQ(GameManager::Instance()->GetSelectedCat(), &mochi);
}

// Touch: the finger's point goes through the camera like the mouse, and a touch acts once.
TEST_F(SelectionScenarioTest, ATouchSelectsOnceWhenItBeginsEvenWhenTheFingerStays) {
  PlaceCat(loaf(), kOpenFloor);
  engine::Vector2 at = ScreenPointOf(loaf());
  backend.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Began}}, 0);
  // The last argument is the frame in which the touch is reported: it begins in 0, rests through 1
  // to 30 and ends in 31. The 33 frames run below cover all 32 reports.
  for (int i = 1; i <= 30; ++i) backend.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Stationary}}, i);
  backend.TouchFrame({engine::Touch{0, at, engine::TouchPhase::Ended}}, 31);
  Frames(33);
  EXPECT_EQ(selection().selectedCat.get(), &loaf()) << "the touch point was taken as a world point";
  EXPECT_EQ(TakeSounds().size(), 1u) << "a held finger selects once";
}

TEST_F(SelectionScenarioTest, ATapReportedAsTouchAndAsMouseClickActsOnce) {
  PlaceCat(loaf(), kOpenFloor);
  engine::Vector2 at = ScreenPointOf(loaf());
  backend.TapTouch(at);
  backend.TapScreen(at);  // the click a touch screen reports for the same tap
  Frames(3);
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
  // The selected cat would be Loaf after one selection or two. Only the sound tells them apart,
  // since tapping a selected cat plays it again.
  EXPECT_EQ(TakeSounds().size(), 1u);
}

TEST_F(SelectionScenarioTest, ATouchOnAWindowDoesNotReachTheRoom) {
  PlaceCat(loaf(), kOpenFloor);
  TapCat(loaf());
  backend.TapTouch(ScreenPointOf("Hint"));
  Frames(3);
  EXPECT_EQ(selection().selectedCat.get(), &loaf());
}
