// A window opened from the keyboard puts the focus on its first useful choice, not on its
// close button (which reads first, top right), so the Enter that follows acts in the window
// instead of shutting the window the player just opened.
#include <ostream>
#include <string>

#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/EventSystem.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

struct OpenedByKeyCase {
  const char* name;
  const char* window;
  const char* trayButton;  // none: the pop-up, opened by Enter on a cat in the room
  const char* firstChoice;  // the focused control and its parent ("DiscoverCard0/FosterButton")
  bool choiceStartsAGame;   // Enter on it leaves the room for a minigame (the pop-up's Feed)
};
void PrintTo(const OpenedByKeyCase& c, std::ostream* os) { *os << c.name; }

class WindowOpenedByKeyTest : public MainScenePlay, public ::testing::WithParamInterface<OpenedByKeyCase> {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
  }
  engine::GameObject* Focused() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
  std::string FocusedName() { return Focused() ? Focused()->name : "(nothing)"; }
  std::string FocusedPath() {
    engine::GameObject* g = Focused();
    if (!g) return "(nothing)";
    engine::GameObject* parent = g->transform().parent();
    return (parent ? parent->name + "/" : std::string()) + g->name;
  }
  // Opens the case's window as a player on the keyboard does: the tray by its key and the
  // arrows to its button, or the arrows to a cat; then Enter.
  void OpenByKey(const OpenedByKeyCase& c) {
    if (c.trayButton) {
      Frames(30);
      PressKey("t");
      Frames(30);
      for (int i = 0; i < 6 && FocusedName() != c.trayButton; ++i) PressKey("down");
      ASSERT_EQ(FocusedName(), c.trayButton);
    } else {
      PlaceCat(CatAt(0), {-2, -2, 0});
      PressKey("down");
      for (int i = 0; i < 4 && FocusedName().rfind("CatFocus", 0) != 0; ++i) PressKey("down");
      ASSERT_EQ(FocusedName().rfind("CatFocus", 0), 0u) << FocusedName();
    }
    PressKey("enter");
    Frames(30);
  }
};

}  // namespace

TEST_P(WindowOpenedByKeyTest, TheFocusLandsOnTheFirstChoiceAndEnterActsOnIt) {
  const OpenedByKeyCase& c = GetParam();
  OpenByKey(c);
  ASSERT_NE(Shown(c.window), nullptr);
  EXPECT_EQ(FocusedPath(), c.firstChoice);
  PressKey("enter");
  Frames(10);
  if (c.choiceStartsAGame) {
    for (int i = 0; i < 600 && engine.ActiveSceneBuildIndex() != SceneBuildData::feedingSceneBuildIndex; ++i) Frames(1);
    EXPECT_EQ(engine.ActiveSceneBuildIndex(), SceneBuildData::feedingSceneBuildIndex) << "the second Enter did not feed";
  } else {
    EXPECT_NE(Shown(c.window), nullptr) << "the second Enter closed the window";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOpenedByKeyTest,
    ::testing::Values(OpenedByKeyCase{"PopUp", sceneobject::kPopUp, nullptr, "PopUp/FeedButton", true},
                      OpenedByKeyCase{"Discover", sceneobject::kDiscoverBoard, "DiscoverButton",
                                      "DiscoverCard0/FosterButton", false},
                      OpenedByKeyCase{"Storage", sceneobject::kStorageList, "StorageButton", "StorageCard/StorageButton",
                                      false},
                      OpenedByKeyCase{"IDPage", sceneobject::kIDPage, "IDButton", "Panel/CollectionButton", false}),
    [](const auto& info) { return std::string(info.param.name); });
