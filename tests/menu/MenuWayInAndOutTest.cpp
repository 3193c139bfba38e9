// The main menu's way into a game and the settings page's way back out of one: "Continue"
// when a save is waiting, "Main menu" in the room, which saves and fades back to the menu;
// and the mouse's hover and pressed looks on the menu's buttons.
#include <gtest/gtest.h>

#include <string>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/SaveSystem.h"
#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/AppFixture.h"

using namespace engine;

namespace {

class MenuWayInAndOut : public AppFixture {
 protected:
  // The marker text stands for a missing label, so a comparison with "Play" or "Continue" fails
  // with something readable instead of reading through null.
  std::string PlayLabel() {
    GameObject* label = Child(Find("PlayButton"), "Label");
    return label ? label->GetComponent<ui::Text>()->text : std::string("(no label)");
  }
  // Plays a new game into the room and leaves it as a closed window does, which saves.
  void PlayAndQuit() {
    // A failed ASSERT ends only this helper and the calling test goes on, so the caller checks for
    // the save itself.
    Launch();
    ASSERT_TRUE(Click("PlayButton"));
    Run(5);
    ASSERT_NE(GameManager::Instance(), nullptr);
    Quit();
  }
  // The file name of the picture an interface object shows.
  std::string Shown(const std::string& name) {
    // With a path such as "a/b/button.svg" the result is "button.svg". With no slash, find_last_of
    // gives npos, npos + 1 wraps to 0 and the whole path is returned. A missing image or sprite
    // gives "(none)", which matches no expected face.
    const ui::Image* image = Get<ui::Image>(name);
    if (!image || !image->activeSprite()) return "(none)";
    const std::string& path = image->activeSprite()->path();
    return path.substr(path.find_last_of('/') + 1);
  }
  void MouseTo(Vector2 screen) {
    backend->At(0, [screen](Engine& e) { e.input().SetMousePosition(screen); });
    Run(1);
  }
  // Changes only the button and leaves the position alone, so a press lasts through later MouseTo
  // calls until MouseButton(false).
  void MouseButton(bool down) {
    backend->At(0, [down](Engine& e) { e.input().SetMouseButton(0, down); });
    Run(1);
  }
};

struct PlayLabelCase {
  // Used as the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // Both the choice to play and quit a game first and the expected answer of DoesSaveDataExist.
  bool saved;
  const char* label;
};

class PlayButtonLabel : public MenuWayInAndOut, public ::testing::WithParamInterface<PlayLabelCase> {};

TEST_P(PlayButtonLabel, SaysWhetherAGameIsWaiting) {
  // The saved case starts the app twice: PlayAndQuit ends its own run, and the Launch below is the
  // next visit.
  if (GetParam().saved) PlayAndQuit();
  ASSERT_EQ(SaveSystem::DoesSaveDataExist(), GetParam().saved);
  Launch();
  EXPECT_EQ(PlayLabel(), GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(Menu, PlayButtonLabel,
                         ::testing::Values(PlayLabelCase{"a_new_player", false, "Play"},
                                           PlayLabelCase{"a_saved_game", true, "Continue"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWayInAndOut, MainMenuInTheRoomSavesFadesAndLandsOnTheMenuThenContinueCarriesOn) {
  Launch();
  ASSERT_TRUE(Click("PlayButton"));
  Run(5);
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  ASSERT_EQ(gm->cats.size(), 1u);
  Cat& starter = *gm->cats[0]->GetComponent<Cat>();
  starter._fullness = 37;  // something the last save does not hold yet
  // A copy, because the cat is expected to be gone by the time the menu is searched for this name.
  const std::string name = starter.GetName();
  // Saves are counted as a difference, so any made while the game was starting do not matter.
  const int savesBefore = gm->SaveCount();

  Key("t");
  ASSERT_TRUE(Click("SettingsButton"));
  Run(5);
  GameObject* toMenu = Find("MainMenuButton");
  ASSERT_NE(toMenu, nullptr);
  EXPECT_EQ(Child(toMenu, "Label")->GetComponent<ui::Text>()->text, "Main menu");
  Click(*toMenu);
  // Read before any wait for the menu: once the menu is up there is no GameManager, and gm must
  // not be used until it is fetched again.
  EXPECT_EQ(gm->SaveCount(), savesBefore + 1) << "saved as the button is pressed";
  EXPECT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex) << "the room fades out first";
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "the page closes so the fade is seen";

  // Ends on the menu or after 600 frames, so a fade that never finishes fails the ASSERT below
  // instead of hanging.
  for (int frame = 0; frame < 600 && engine->ActiveSceneBuildIndex() != SceneBuildData::mainMenuSceneBuildIndex;
       ++frame)
    Run(1);
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainMenuSceneBuildIndex);
  Run(2);
  EXPECT_EQ(GameManager::Instance(), nullptr) << "the menu holds no game";
  EXPECT_EQ(Find(name), nullptr) << "no cat of the game stays behind on the menu";
  // Read straight from the save, which shows that the 37 set by hand was written; 36 to 38 passes.
  auto saved = SaveSystem::LoadPlayerData();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->numCats, 1);
  EXPECT_NEAR(saved->fullnessValues.at(0), 37, 1) << "a tick of hunger may fall before the press";
  EXPECT_EQ(PlayLabel(), "Continue");

  ASSERT_TRUE(Click("PlayButton"));
  Run(5);
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  // A cat left over from the first visit beside the one read back would make 2.
  ASSERT_EQ(gm->cats.size(), 1u) << "the game read back from the save, once";
  EXPECT_EQ(gm->cats[0]->GetComponent<Cat>()->GetName(), name);
  // Compared with the saved value, not with 37, so the tolerance covers only what changes after
  // loading: a saved 36 allows 35 to 37.
  EXPECT_NEAR(gm->cats[0]->GetComponent<Cat>()->Fullness(), saved->fullnessValues.at(0), 1);
}

TEST_F(MenuWayInAndOut, TheMouseOverAButtonShowsItsHoverFaceAndAPressSinksItsLabel) {
  Launch();
  ASSERT_TRUE(Click("SettingsButton"));
  ASSERT_TRUE(Click("KeysTabButton"));
  // A button that stays where it is when clicked: it swaps the key rows for the pad rows.
  GameObject& play = *Find("ControllerKeysButton");
  GameObject& label = *Child(&play, "Label");
  // The page's title serves as a spot outside the button.
  const Vector2 off = ScreenOf(*Child(Find(sceneobject::kSettingsPage), "Title"));
  // Taken before the mouse comes near. Canvas y grows upwards, so a sunk label has a smaller y.
  const float restingY = label.GetComponent<ui::RectTransform>()->canvasRect().y;
  struct Step {
    const char* what;
    Vector2 mouse;
    int button;  // 1 down, 0 up, -1 untouched
    const char* face;
    bool sunk;
  };
  // The steps build on each other and must stay in this order: -1 keeps the button as the step
  // before left it. The press in the third step is still held in the fourth and fifth, so moving
  // back on shows the pressed face without a new press.
  const Step steps[] = {
      {"away from the button", off, -1, "button.svg", false},
      {"the mouse enters", ScreenOf(play), -1, "button_hover.svg", false},
      {"pressed", ScreenOf(play), 1, "button_pressed.svg", true},
      {"dragged off while held", off, -1, "button.svg", false},
      {"back on, still held", ScreenOf(play), -1, "button_pressed.svg", true},
      {"let go over it (it now has the focus)", ScreenOf(play, {0.3f, 0.5f}), 0, "button_hover.svg", false},
      {"the mouse leaves", off, -1, "button.svg", false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The mouse moves before the button changes, so a press or release happens at this step's
    // place.
    MouseTo(s.mouse);
    if (s.button >= 0) MouseButton(s.button == 1);
    Run(1);
    EXPECT_EQ(Shown("ControllerKeysButton"), s.face);
    const float y = label.GetComponent<ui::RectTransform>()->canvasRect().y;
    if (s.sunk) {
      EXPECT_LT(y, restingY - 3);
    } else {
      // The label must return exactly to where it rested, so two sinkings in one run cannot add
      // up.
      EXPECT_FLOAT_EQ(y, restingY);
    }
  }
}

}  // namespace
