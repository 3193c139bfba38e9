// A new player's road through the menus, and the menus worked with the keyboard alone and
// with touches alone.
#include <gtest/gtest.h>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/AppFixture.h"

using namespace engine;

namespace {

// A copy of a cat's state that outlives the game it was read from. The defaulted comparison covers
// every field, including one added later.
struct CatSeen {
  std::string name;
  int fullness, relationship, entertainment;
  bool roaming;
  bool operator==(const CatSeen&) const = default;
};

class NewPlayerRoad : public AppFixture {
 protected:
  // Needs a running game, as the GameManager is used unchecked. The order of the cats is kept, so
  // comparing two rosters also compares their order.
  std::vector<CatSeen> Roster() {
    std::vector<CatSeen> out;
    for (auto& go : GameManager::Instance()->cats) {
      Cat& c = *go->GetComponent<Cat>();
      out.push_back({c.catName, c.Fullness(), c.Relationship(), c.Entertainment(), c.isActive});
    }
    return out;
  }
  // False as well when the scene has no tray at all.
  bool TrayOut() {
    auto* tray = engine->FindFirstObjectOfType<SliderMenu>();
    return tray && tray->IsShown();
  }
  GameObject* Focused() { return ui::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_F(NewPlayerRoad, PlaySetTheMusicAndTheTrayKeyQuitAndFindItAllKept) {
  Launch();
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainMenuSceneBuildIndex) << "the app opens on the main menu";
  ASSERT_TRUE(Click("PlayButton"));
  Run(2);
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  ASSERT_NE(GameManager::Instance(), nullptr);
  // A new game: the tutorial opens by itself, and the player closes it after reading.
  ASSERT_NE(Find(sceneobject::kTutorialText), nullptr);
  Key("escape");
  EXPECT_EQ(Find(sceneobject::kTutorialText), nullptr);
  // 2400 frames, enough for fullness to drop below 100, as checked further down. Otherwise a game
  // started afresh could pass for the saved one.
  Run(60 * 40);  // the new cat roams a while and grows hungry

  Key("t");
  ASSERT_TRUE(TrayOut());
  ASSERT_TRUE(Click("SettingsButton"));
  Run(20);
  GameObject& music = *Find("MusicSlider");
  // The drag ends at the middle of the slider, near -40. The value really reached is kept in
  // chosen, since that is what must come back after the restart.
  backend->DragScreen(ScreenOf(music, {0.9f, 0.5f}), ScreenOf(music, {0.5f, 0.5f}), 5);
  Run(8);
  float chosen = Get<ui::Slider>("MusicSlider")->value();
  EXPECT_NEAR(chosen, -40, 3);
  ASSERT_TRUE(Click("KeysTabButton"));
  // The row now waits for a key, and the next one pressed, y, becomes the tray's key.
  Click(*Child(Find("Rebind Open side tray"), "ChangeButton"));
  Key("y");
  Run(10);
  // Compared exactly after the restart, so it is taken late: a hunger tick between this and the
  // save would show as a difference.
  std::vector<CatSeen> before = Roster();
  ASSERT_FALSE(before.empty());
  EXPECT_LT(before[0].fullness, 100);

  // Made before the click so that the line logged by it is counted.
  LogCapture log;
  ASSERT_TRUE(Click("QuitButton"));
  EXPECT_EQ(log.Count("Game Quit"), 1);
  ASSERT_TRUE(Application::QuitRequested());
  Quit();  // the app ends as a closed window does, which saves

  Launch();
  EXPECT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainMenuSceneBuildIndex);
  float bgm = 0;
  // Read from the mixer before the settings page is opened, so the slider cannot be what applied
  // the volume. The 0 it starts from is far from the chosen value, about -40.
  AudioMixer::Main().GetFloat("bgmVolume", &bgm);
  EXPECT_FLOAT_EQ(bgm, chosen) << "the music plays at the chosen volume from the start";
  ASSERT_TRUE(Click("SettingsButton"));
  EXPECT_FLOAT_EQ(Get<ui::Slider>("MusicSlider")->value(), chosen);
  ASSERT_TRUE(Click("KeysTabButton"));
  EXPECT_EQ(Child(Find("Rebind Open side tray"), "KeyName")->GetComponent<ui::Text>()->text, "Y");
  ASSERT_TRUE(Click("DoneButton"));
  ASSERT_TRUE(Click("PlayButton"));
  Run(2);
  EXPECT_EQ(Roster(), before) << "the same cats, as they were";
  // The old key is tried first, while the tray is still in, so a tray that comes out can only be
  // its doing.
  Key("t");
  EXPECT_FALSE(TrayOut());
  Key("y");
  EXPECT_TRUE(TrayOut());
}

TEST_F(NewPlayerRoad, TheMenusWorkWithTheKeyboardAlone) {
  Launch();
  EXPECT_EQ(Focused(), Find("PlayButton")) << "Play has the focus from the start";
  // The frame picture under the button's Focus child shows before any key or click.
  auto frameShown = [&](const char* button) {
    for (GameObject* child : Find(button)->transform().children())
      if (child->name == "Focus")
        for (GameObject* picture : child->transform().children())
          if (picture->activeInHierarchy()) return true;
    return false;
  };
  EXPECT_TRUE(frameShown("PlayButton")) << "and shows its frame from the start";
  EXPECT_FALSE(frameShown("SettingsButton"));
  Key("down");
  EXPECT_EQ(Focused(), Find("SettingsButton"));
  Key("enter");
  ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr);
  EXPECT_EQ(Focused(), Find("SoundTabButton"));
  Key("right");
  EXPECT_EQ(Focused(), Find("ScreenTabButton"));
  // The arrow is checked only for moving the focus; the swap of pages is checked after Enter, with
  // the old tab's page gone.
  Key("enter");
  ASSERT_NE(Find("ScreenTab"), nullptr);
  EXPECT_EQ(Find("SoundTab"), nullptr);
  Key("down");
  // Which control takes the focus is left open, so the page can be rearranged without breaking
  // this.
  EXPECT_NE(Focused(), Find("ScreenTabButton")) << "down leaves the tabs for the page";
  Key("escape");
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr);
  EXPECT_EQ(Focused(), Find("SettingsButton")) << "back where the player left the menu";
  Key("down");
  EXPECT_EQ(Focused(), Find("QuitButton"));
  // From Quit the first press reaches Settings and the second Play, so Enter starts the game.
  Key("up");
  Key("up");
  Key("enter");
  Run(2);
  EXPECT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  ASSERT_NE(Find(sceneobject::kTutorialText), nullptr) << "a new game opens on the tutorial";
  // The same key serves twice: here it closes the tutorial, and after t it puts the tray away.
  Key("escape");
  Key("t");
  ASSERT_TRUE(TrayOut());
  Key("escape");
  Run(20);
  EXPECT_FALSE(TrayOut()) << "Esc slides the tray back";
}

TEST_F(NewPlayerRoad, TheMenusWorkWithTouchesAlone) {
  Launch();
  Touch(*Find("SettingsButton"));
  ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr);
  Touch(*Find("KeysTabButton"));
  EXPECT_NE(Find("KeysTab"), nullptr);
  // The page is closed by Done here and by its close button in the room, so both ways are touched.
  Touch(*Find("DoneButton"));
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr);
  Touch(*Find("PlayButton"));
  Run(2);
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  Touch(*Find("TrayTab"));
  // The tray needs frames to slide out before a button on it is touched.
  Run(20);
  ASSERT_TRUE(TrayOut());
  // The same name as on the menu, but this one is reached through the room's tray.
  Touch(*Find("SettingsButton"));
  Run(20);
  ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr);
  Touch(*Find("CloseButton"));
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr);
}

}  // namespace
