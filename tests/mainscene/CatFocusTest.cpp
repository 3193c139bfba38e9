// Picking roaming cats with the keyboard: the arrows reach each cat in the room, its frame
// follows it as it walks, and Enter selects it exactly as a tap on it does.
#include "core/SceneObjectNames.h"
#include "mainscene/CatFocusTarget.h"
#include "mainscene/CatPopUpHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Text.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

// Plays the main scene with cats put on fixed spots, moves the focus by key presses and checks
// which cat it lands on. SetUp starts the scene, runs two frames and empties the sound record, so
// each test begins in a settled room. FocusedCat goes from the event system's selected object
// through its CatFocusTarget to the cat, and FocusByArrows repeats that lookup between presses.
// After each PlaceCat the tests run frames before they press or measure, because the frame catches
// up with the cat as frames run.
const engine::Vector3 kOpenFloor{-2, -2, 0};
const engine::Vector3 kBesideFloor{1.5f, -2.5f, 0};

class CatFocusTest : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
    TakeSounds();
  }
  // The cat whose focus target has the focus, or none.
  Cat* FocusedCat() {
    engine::GameObject* go = engine::ui::EventSystem::current()->currentSelectedGameObject();
    // The focus may be on nothing or on an object that is no cat's target, such as a button; both
    // give null.
    auto* target = go ? go->GetComponent<CatFocusTarget>() : nullptr;
    return target ? target->cat.get() : nullptr;
  }
  // Presses arrows round the room until `cat` has the focus; false when it never does.
  bool FocusByArrows(Cat& cat) {
    // The focus is tested before each key, so a cat that already has it costs no press. The return
    // below covers the last of the eleven keys.
    for (const char* key : {"down", "left", "left", "down", "right", "right", "right", "up", "left", "down", "down"}) {
      if (FocusedCat() == &cat) return true;
      PressKey(key);
    }
    return FocusedCat() == &cat;
  }
};

}  // namespace

TEST_F(CatFocusTest, EnterOnAFocusedCatSelectsItAsATapDoes) {
  Cat& loaf = CatAt(0);
  Cat& mochi = FosterNormalCat("Mochi");
  PlaceCat(loaf, kOpenFloor);
  PlaceCat(mochi, kBesideFloor);
  Frames(2);
  for (Cat* cat : {&mochi, &loaf}) {
    ASSERT_TRUE(FocusByArrows(*cat)) << "the arrows never reach " << cat->catName;
    engine::GameObject* holder = engine::ui::EventSystem::current()->currentSelectedGameObject();
    EXPECT_TRUE(holder->GetComponentInChildren<engine::ui::FocusOutline>(true)->Shown()) << "a frame shows on the cat";
    // Drops whatever the arrow presses played, so the count after Enter holds only the sound of
    // the selection.
    TakeSounds();
    PressKey("enter");
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr) << "Enter on " << cat->catName;
    EXPECT_EQ(Shown(sceneobject::kPopUp)->GetComponent<CatPopUpHandler>()->nameText->text, cat->catName);
    EXPECT_EQ(selection().selectedCat.get(), cat);
    EXPECT_EQ(GameManager::Instance()->GetSelectedCat(), cat);
    EXPECT_TRUE(Paused(*cat)) << "the cat stands in its selected pose";
    EXPECT_EQ(TakeSounds().size(), 1u) << "the cat's sound plays";
    PressKey("escape");
    ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr);
    EXPECT_FALSE(Paused(*cat));
    // Puts the released cat back on its own spot, so the next pass starts from the same layout.
    PlaceCat(*cat, cat == &loaf ? kOpenFloor : kBesideFloor);
    Frames(2);
  }
}

TEST_F(CatFocusTest, TheFrameFollowsTheCatAsItWalks) {
  Cat& loaf = CatAt(0);
  PlaceCat(loaf, kOpenFloor);
  Frames(2);
  ASSERT_TRUE(FocusByArrows(loaf));
  engine::GameObject* holder = engine::ui::EventSystem::current()->currentSelectedGameObject();
  auto* rect = holder->GetComponent<engine::ui::RectTransform>();
  // No key is pressed in this loop and holder was fetched once, so the same target has to move by
  // itself.
  for (engine::Vector3 at : {kOpenFloor, kBesideFloor, engine::Vector3{-4, 0.5f, 0}}) {
    PlaceCat(loaf, at);
    Frames(1);
    // The cat's screen point is turned into canvas units first, since canvasRect is measured in
    // those.
    engine::Vector2 canvasPoint = rect->rootCanvas()->ScreenToCanvasPoint(ScreenPointOf(loaf));
    EXPECT_TRUE(rect->canvasRect().Contains(canvasPoint)) << "the frame is not around the cat at x " << at.x;
  }
}

TEST_F(CatFocusTest, ACatBehindAWindowOrStoredIsOutOfReach) {
  Cat& loaf = CatAt(0);
  PlaceCat(loaf, kOpenFloor);
  Frames(2);
  Tap(sceneobject::kTutorialButton);
  ASSERT_NE(Shown(sceneobject::kTutorialText), nullptr);
  for (const char* key : {"down", "left", "right", "up", "tab", "tab", "down"}) {
    PressKey(key);
    EXPECT_EQ(FocusedCat(), nullptr) << "after " << key << " the focus is on a cat behind the tutorial";
  }
  PressKey("escape");
  ASSERT_EQ(Shown(sceneobject::kTutorialText), nullptr);

  GameManager::Instance()->MakeCatInactive(loaf.gameObject(), true);
  Frames(2);
  for (const char* key : {"down", "left", "right", "up", "tab", "tab"}) {
    PressKey(key);
    EXPECT_EQ(FocusedCat(), nullptr) << "after " << key << " the focus is on a stored cat";
  }
}
