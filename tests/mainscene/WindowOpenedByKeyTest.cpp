// A window opened from the keyboard puts the focus on its first useful choice, not on its
// close button (which reads first, top right), so the Enter that follows acts in the window
// instead of shutting the window the player just opened. A window closed from the keyboard
// gives the focus back to what opened it, not to the help button (whose Enter would open
// the tutorial). With the pointer no focus frame shows for either.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusOutline.h"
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

class WindowByKeyFixture : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
  }
  // Opens a window as a player on the keyboard does: the tray by its key and the arrows to
  // `trayButton`, or with none the arrows to a cat; then Enter.
  void OpenByKey(const char* trayButton) {
    if (trayButton) {
      Frames(30);
      PressKey("t");
      Frames(30);
      for (int i = 0; i < 6 && FocusedName() != trayButton; ++i) PressKey("down");
      ASSERT_EQ(FocusedName(), trayButton);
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

class WindowOpenedByKeyTest : public WindowByKeyFixture, public ::testing::WithParamInterface<OpenedByKeyCase> {};

}  // namespace

TEST_P(WindowOpenedByKeyTest, TheFocusLandsOnTheFirstChoiceAndEnterActsOnIt) {
  const OpenedByKeyCase& c = GetParam();
  OpenByKey(c.trayButton);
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

namespace {

struct ClosedByKeyCase {
  const char* name;
  const char* trayButton;  // opens the first window; none: the pop-up, by Enter on Loaf
  const char* opener;      // a control in that window whose Enter opens the window closed; none: it is closed itself
  const char* window;      // the window closed
  bool byItsCloseButton;   // the arrows to its close button and Enter; else Escape
  const char* focusedAfter;  // the control given the focus back, and its parent
};
void PrintTo(const ClosedByKeyCase& c, std::ostream* os) { *os << c.name; }

class WindowClosedByKeyTest : public WindowByKeyFixture, public ::testing::WithParamInterface<ClosedByKeyCase> {
 protected:
  engine::GameObject* Within(engine::GameObject& root, const std::string& name) {
    for (auto* rect : root.GetComponentsInChildren<engine::ui::RectTransform>())
      if (rect->gameObject().name == name) return &rect->gameObject();
    return nullptr;
  }
};

}  // namespace

TEST_P(WindowClosedByKeyTest, TheFocusGoesBackToWhatOpenedTheWindow) {
  const ClosedByKeyCase& c = GetParam();
  OpenByKey(c.trayButton);
  if (c.opener) {
    engine::GameObject* first = engine::ui::EventSystem::current()->currentSelectedGameObject();
    ASSERT_NE(first, nullptr);
    engine::GameObject* opener = nullptr;
    for (engine::GameObject* g = first; g && !opener; g = g->transform().parent()) opener = Within(*g, c.opener);
    ASSERT_NE(opener, nullptr) << "no " << c.opener << " around " << first->name;
    engine::ui::EventSystem::current()->SetSelectedGameObject(opener);
    PressKey("enter");
    Frames(30);
  }
  ASSERT_NE(Shown(c.window), nullptr);
  if (c.byItsCloseButton) {
    for (int i = 0; i < 6 && FocusedName() != "CloseButton" && FocusedName() != "Close"; ++i) PressKey("up");
    ASSERT_TRUE(FocusedName() == "CloseButton" || FocusedName() == "Close") << FocusedName();
    PressKey("enter");
  } else {
    PressKey("escape");
  }
  Frames(30);
  ASSERT_EQ(Shown(c.window), nullptr);
  EXPECT_EQ(FocusedPath(), c.focusedAfter);
  PressKey("enter");
  Frames(30);
  EXPECT_EQ(Shown(sceneobject::kTutorialText), nullptr) << "the Enter after the close opened the tutorial";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowClosedByKeyTest,
    ::testing::Values(
        ClosedByKeyCase{"PopUpByEscape", nullptr, nullptr, sceneobject::kPopUp, false, "CatFocus/CatFocus loafCat"},
        ClosedByKeyCase{"PopUpByItsCloseButton", nullptr, nullptr, sceneobject::kPopUp, true, "CatFocus/CatFocus loafCat"},
        ClosedByKeyCase{"StatBoxOverThePopUp", nullptr, "RelationshipPicture", "RelationshipBox", false,
                        "PopUp/RelationshipPicture"},
        // The tray slid away as its button opened the window: its tab is what is left of it.
        ClosedByKeyCase{"DiscoverByEscape", "DiscoverButton", nullptr, sceneobject::kDiscoverBoard, false,
                        "SideTray/TrayTab"},
        ClosedByKeyCase{"StorageByItsCloseButton", "StorageButton", nullptr, sceneobject::kStorageList, true,
                        "SideTray/TrayTab"},
        ClosedByKeyCase{"CollectionBookOverTheIDPage", "IDButton", "CollectionButton", sceneobject::kCollectionBook,
                        false, "Panel/CollectionButton"},
        // The history replaced the ID page: back to what opened the page.
        ClosedByKeyCase{"HistoryInPlaceOfTheIDPage", "IDButton", "HistoryButton", sceneobject::kRehomeHistory, false,
                        "SideTray/TrayTab"}),
    [](const auto& info) { return std::string(info.param.name); });

// With the pointer the focus moves as the taps put it and no focus frame shows, whatever
// opened or closed.
TEST_F(WindowByKeyFixture, WithThePointerTheFocusStaysWhereTheTapsPutItAndNoFrameShows) {
  auto framesShown = [this] {
    std::vector<std::string> shown;
    for (auto* outline : engine.FindObjectsOfType<engine::ui::FocusOutline>())
      if (outline->Shown()) shown.push_back(outline->gameObject().transform().parent()->name);
    return shown;
  };
  PlaceCat(CatAt(0), {-2, -2, 0});
  TapCat(CatAt(0));
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  Tap(sceneobject::kPopUp, "RelationshipPicture");
  ASSERT_NE(Shown("RelationshipBox"), nullptr);
  EXPECT_EQ(framesShown(), std::vector<std::string>{}) << "with a box open";
  Tap("RelationshipBox", "Close");
  Frames(3);
  EXPECT_EQ(framesShown(), std::vector<std::string>{}) << "with the box closed";
  EXPECT_EQ(FocusedName(), "Close") << "the focus stays where the tap put it";
  Tap(sceneobject::kPopUp, "Close");
  Frames(3);
  ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr);
  EXPECT_EQ(framesShown(), std::vector<std::string>{}) << "with the pop-up closed";
  EXPECT_EQ(FocusedName(), "Close");
}

// The board opens from a cat's pop-up, which gives way to it: the focus lands on the first
// owner's Rehome button, and Enter asks that owner.
TEST_F(WindowByKeyFixture, TheRehomeBoardOpensOnTheFirstOwnerAndEnterAsksThem) {
  Cat& pepper = FosterNormalCat("Pepper");
  PlaceCat(CatAt(0), {3, 1, 0});
  PlaceCat(pepper, {-2, -2, 0});
  PressKey("down");
  for (int i = 0; i < 6 && FocusedName() != "CatFocus normCat2"; ++i) PressKey("down");
  ASSERT_EQ(FocusedName(), "CatFocus normCat2");
  PressKey("enter");
  ASSERT_EQ(FocusedPath(), "PopUp/FeedButton");
  PressKey("down");
  PressKey("right");
  ASSERT_EQ(FocusedPath(), "PopUp/RehomeButton");
  PressKey("enter");
  Frames(30);
  ASSERT_NE(Shown(sceneobject::kRehomeBoard), nullptr);
  EXPECT_EQ(FocusedPath(), "OwnerCard0/RehomeButton");
  PressKey("enter");
  EXPECT_NE(Shown(sceneobject::kConfirmDialog), nullptr) << "Enter asked no owner";
  EXPECT_NE(Shown(sceneobject::kRehomeBoard), nullptr);
}
