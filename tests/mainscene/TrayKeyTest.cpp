// The tray by key: the key does what a tap on the tray's tab does (over a cat's pop-up it
// slides the tray out, the pop-up staying beneath it, and Esc then closes the tray, then the
// pop-up; over a window that dims the room it does nothing), and the arrows show where the
// focus is among the tray's buttons with the focus frame every other window's controls use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusOutline.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

class TrayKeyTest : public MainScenePlay {
 protected:
  bool TrayOut() {
    for (SliderMenu* tray : engine.FindObjectsOfType<SliderMenu>())
      if (tray->IsShown()) return true;
    return false;
  }
  Cat& LoafWithHerPopUp() {
    StartMainScene();
    Cat& loaf = CatAt(0);
    PlaceCat(loaf, {0, -1, 0});
    Frames(1);
    TapCat(loaf);
    EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
    return loaf;
  }
};

}  // namespace

TEST_F(TrayKeyTest, OverThePopUpTheKeySlidesTheTrayOutAsATapOnItsTabDoes) {
  LoafWithHerPopUp();
  PressKey("t");
  Frames(30);
  EXPECT_TRUE(TrayOut()) << "the key slid nothing out";
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr) << "the pop-up stays beneath the tray";

  PressKey("escape");
  Frames(30);
  EXPECT_FALSE(TrayOut()) << "Esc slides the tray back first";
  EXPECT_NE(Shown(sceneobject::kPopUp), nullptr);
  PressKey("escape");
  Frames(2);
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "then closes the pop-up";
}

TEST_F(TrayKeyTest, OverAWindowThatDimsTheRoomTheKeyDoesNothing) {
  StartMainScene();
  Tap("TrayTab");
  Frames(30);
  Tap("DiscoverButton");
  Frames(30);
  ASSERT_NE(Shown(sceneobject::kDiscoverBoard), nullptr);
  ASSERT_FALSE(TrayOut());
  PressKey("t");
  Frames(30);
  EXPECT_FALSE(TrayOut()) << "the tray came out over the board";
  EXPECT_NE(Shown(sceneobject::kDiscoverBoard), nullptr);
}

TEST_F(TrayKeyTest, TheFocusedTrayButtonAloneShowsTheFocusFrame) {
  StartMainScene();
  PressKey("t");
  Frames(30);
  ASSERT_TRUE(TrayOut());
  engine::GameObject* tray = Shown(sceneobject::kSideTray);
  ASSERT_NE(tray, nullptr);
  for (const char* key : {"down", "down", "up"}) {
    PressKey(key);
    engine::GameObject* focused = engine::ui::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(focused, nullptr);
    std::vector<std::string> framed;
    for (auto* outline : tray->GetComponentsInChildren<engine::ui::FocusOutline>(true))
      if (outline->Shown()) framed.push_back(outline->gameObject().transform().parent()->name);
    EXPECT_EQ(framed, std::vector<std::string>{focused->name}) << "after " << key;
  }
}
