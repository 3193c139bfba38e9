// Keyboard play of the main scene's windows: the focus stays within the topmost window, a
// window opened from the keyboard takes the focus, and keys typed within one frame all act.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Selectable.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

const engine::Vector3 kOpenFloor{-2, -2, 0};

class WindowFocusTest : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
  }
  // Whether the focus is on a control of the shown window `window`.
  bool FocusWithin(const std::string& window) {
    for (engine::GameObject* g = Focused(); g; g = g->transform().parent())
      if (g->name == window) return g->activeInHierarchy();
    return false;
  }
  // Slides the tray out with its key, as a player on the keyboard does.
  void OpenTrayByKey() {
    Frames(30);  // a slide under way ends first
    PressKey("t");
    Frames(30);
    ASSERT_TRUE(engine.FindFirstObjectOfType<SliderMenu>()->IsShown());
  }
  // Moves the focus up to the top of the tray, then down to one of its buttons.
  void FocusTrayButton(const std::string& button) {
    for (int i = 0; i < 6; ++i) PressKey("up");
    for (int i = 0; i < 6 && FocusedName() != button; ++i) PressKey("down");
    ASSERT_EQ(FocusedName(), button);
  }
  // Every key the player reaches for, with the focus checked after each.
  void WanderAndStayWithin(const std::string& window) {
    for (const char* key : {"down", "down", "down", "right", "right", "up", "up", "up", "up", "left", "left", "left",
                            "tab", "tab", "tab", "tab", "tab", "tab", "down", "down", "down", "down", "right"}) {
      PressKey(key);
      ASSERT_TRUE(FocusWithin(window)) << "after " << key << " the focus is on " << FocusedName();
    }
  }
  // Keys that arrive within one frame, each pressed and let go in the order given.
  void KeysInOneFrame(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
      backend.HoldKey(key, true);
      backend.HoldKey(key, false);
    }
    Frames(2);
  }
};

}  // namespace

TEST_F(WindowFocusTest, TheTrayAndTheDiscoverBoardPlayWithTheKeyboardAlone) {
  OpenTrayByKey();
  EXPECT_TRUE(FocusWithin(sceneobject::kSideTray)) << "the tray takes the focus: " << FocusedName();
  WanderAndStayWithin(sceneobject::kSideTray);

  FocusTrayButton("DiscoverButton");
  PressKey("enter");
  ASSERT_NE(Shown(sceneobject::kDiscoverBoard), nullptr);
  EXPECT_TRUE(FocusWithin(sceneobject::kDiscoverBoard)) << "the board takes the focus: " << FocusedName();
  WanderAndStayWithin(sceneobject::kDiscoverBoard);

  PressKey("escape");
  EXPECT_EQ(Shown(sceneobject::kDiscoverBoard), nullptr);
  OpenTrayByKey();
  FocusTrayButton("DiscoverButton");
  PressKey("enter");
  EXPECT_NE(Shown(sceneobject::kDiscoverBoard), nullptr) << "the board opens again from the tray";
}

TEST_F(WindowFocusTest, TheFocusStaysInThePopUpAndThenInTheListThatReplacesIt) {
  PlaceCat(CatAt(0), kOpenFloor);
  TapCat(CatAt(0));
  ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  PressKey("down");
  EXPECT_TRUE(FocusWithin(sceneobject::kPopUp)) << "the first arrow brings the focus to the pop-up: " << FocusedName();
  WanderAndStayWithin(sceneobject::kPopUp);

  Tap("TrayTab");
  Frames(30);
  Tap("StorageButton");
  ASSERT_NE(Shown(sceneobject::kStorageList), nullptr);
  ASSERT_EQ(Shown(sceneobject::kPopUp), nullptr) << "the pop-up gives way to the list";
  PressKey("down");
  EXPECT_TRUE(FocusWithin(sceneobject::kStorageList)) << FocusedName();
  WanderAndStayWithin(sceneobject::kStorageList);

  PressKey("escape");
  ASSERT_EQ(Shown(sceneobject::kStorageList), nullptr);
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "the pop-up closed for good with the cat released";
}

// How a player on the keyboard reaches a window, and its name.
struct FrameCase {
  const char* name;
  const char* window;
  const char* trayButton;  // none: the window is the pop-up, opened by a tap on a cat
};

class FocusFrameTest : public WindowFocusTest, public ::testing::WithParamInterface<FrameCase> {
 protected:
  // The controls of `window` whose focus frame (their "Focus" child) shows its picture.
  static std::vector<std::string> FramesShown(engine::GameObject& window) {
    std::vector<std::string> shown;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& g) {
      for (engine::GameObject* child : g.transform().children()) {
        if (child->name == "Focus" && child->activeInHierarchy() && !child->transform().children().empty() &&
            child->transform().children().front()->activeInHierarchy())
          shown.push_back(g.name);
        walk(*child);
      }
    };
    walk(window);
    return shown;
  }
};

// The focused control shows the focus frame while the player is on the keyboard; no other
// control does, and a pointer press puts it away.
TEST_P(FocusFrameTest, OnlyTheFocusedControlShowsItsFrameUntilThePointerIsUsed) {
  const FrameCase& c = GetParam();
  if (c.trayButton) {
    OpenTrayByKey();
    FocusTrayButton(c.trayButton);
    PressKey("enter");
  } else {
    PlaceCat(CatAt(0), kOpenFloor);
    TapCat(CatAt(0));
  }
  engine::GameObject* window = Shown(c.window);
  ASSERT_NE(window, nullptr);
  for (const char* key : {"down", "down", "right", "up", "tab", "down"}) {
    PressKey(key);
    ASSERT_TRUE(FocusWithin(c.window)) << FocusedName();
    EXPECT_EQ(FramesShown(*window), std::vector<std::string>{FocusedName()}) << "after " << key;
  }
  backend.TapScreen({5, 5});  // a tap on the room, away from every control
  Frames(3);
  EXPECT_EQ(FramesShown(*window), std::vector<std::string>{}) << "after a tap";
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusFrameTest,
                         ::testing::Values(FrameCase{"pop_up", sceneobject::kPopUp, nullptr},
                                           FrameCase{"discover", sceneobject::kDiscoverBoard, "DiscoverButton"},
                                           FrameCase{"storage", sceneobject::kStorageList, "StorageButton"},
                                           FrameCase{"id_page", sceneobject::kIDPage, "IDButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SameFrameCase {
  const char* name;
  std::vector<std::string> keys;  // typed within one frame, the tray out and its first button focused
  const char* focusedAfter;  // the control, or the window the focus is within
  const char* windowShown;   // none: no window opened
};

class SameFrameKeysTest : public WindowFocusTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SameFrameKeysTest, EveryKeyOfTheFrameActsInOrder) {
  const SameFrameCase& c = GetParam();
  OpenTrayByKey();
  ASSERT_EQ(FocusedName(), "HomeButton") << "the tray's first control";
  KeysInOneFrame(c.keys);
  EXPECT_TRUE(FocusedName() == c.focusedAfter || FocusWithin(c.focusedAfter)) << FocusedName();
  for (const char* window :
       {sceneobject::kDiscoverBoard, sceneobject::kStorageList, sceneobject::kIDPage, sceneobject::kSettingsPage})
    EXPECT_EQ(Shown(window) != nullptr, c.windowShown && std::string(c.windowShown) == window) << window;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SameFrameKeysTest,
    ::testing::Values(
        SameFrameCase{"down_then_down", {"down", "down"}, "StorageButton", nullptr},
        SameFrameCase{"down_then_enter", {"down", "enter"}, sceneobject::kDiscoverBoard, sceneobject::kDiscoverBoard},
        SameFrameCase{"down_down_up", {"down", "down", "up"}, "DiscoverButton", nullptr},
        SameFrameCase{
            "down_down_enter", {"down", "down", "enter"}, sceneobject::kStorageList, sceneobject::kStorageList}),
    [](const auto& info) { return std::string(info.param.name); });

// Keys act only where the player can see the focus: never on a control of the tray while
// it is slid in, and never on a control whose frame a tap put away.
struct UnseenFocusCase {
  const char* name;
  std::vector<std::string> keys;  // from the room as it starts, the tray slid in
};

class UnseenFocusTest : public WindowFocusTest, public ::testing::WithParamInterface<UnseenFocusCase> {
 protected:
  // The focused control's frame shows, and the control lies on the screen.
  void ExpectFocusSeen(const std::string& after) {
    engine::GameObject* focused = Focused();
    ASSERT_NE(focused, nullptr) << "after " << after << " nothing has the focus";
    auto* selectable = focused->GetComponent<engine::ui::Selectable>();
    ASSERT_NE(selectable, nullptr) << focused->name;
    EXPECT_TRUE(selectable->IsOnScreen()) << "after " << after << " the focus is on " << focused->name << ", off screen";
    engine::GameObject* frame = nullptr;
    for (engine::GameObject* child : focused->transform().children())
      if (child->name == "Focus") frame = child;
    if (frame) {
      EXPECT_TRUE(frame->GetComponent<engine::ui::FocusOutline>()->Shown()) << "after " << after << " on " << focused->name;
    }
  }
};

TEST_P(UnseenFocusTest, NoTrayButtonActsWhileTheTrayIsIn) {
  for (const std::string& key : GetParam().keys) {
    PressKey(key);
    ExpectFocusSeen(key);
    for (const char* window :
         {sceneobject::kDiscoverBoard, sceneobject::kStorageList, sceneobject::kIDPage, sceneobject::kSettingsPage})
      ASSERT_EQ(Shown(window), nullptr) << key << " opened " << window;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, UnseenFocusTest,
                         ::testing::Values(UnseenFocusCase{"tab_tab_tab_enter", {"tab", "tab", "tab", "enter"}},
                                           UnseenFocusCase{"tab_tab_enter", {"tab", "tab", "enter"}},
                                           UnseenFocusCase{"enter_first", {"enter"}},
                                           UnseenFocusCase{"space_first", {"space"}},
                                           UnseenFocusCase{"shift_tab_walk", {"tab", "tab", "tab", "tab", "tab"}},
                                           UnseenFocusCase{"arrows_round", {"up", "left", "down", "right", "down"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowFocusTest, AfterATapTheFirstKeyShowsTheFocusInsteadOfActing) {
  Frames(30);
  Tap("TrayTab");  // the tap leaves the focus on the tab, its frame hidden
  Frames(30);
  SliderMenu& tray = *engine.FindFirstObjectOfType<SliderMenu>();
  ASSERT_TRUE(tray.IsShown());
  for (const char* key : {"enter", "space"}) {
    PressKey(key);
    Frames(30);
    EXPECT_TRUE(tray.IsShown()) << key << " acted on " << FocusedName() << " with no frame showing";
    ASSERT_EQ(FocusedName(), "TrayTab") << "the first key shows the focus where it was";
    auto* frame = Focused()->GetComponentInChildren<engine::ui::FocusOutline>(true);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->Shown());
    PressKey(key);
    Frames(30);
    EXPECT_FALSE(tray.IsShown()) << "the second " << key << " acts on the tab the first one showed";
    Tap("TrayTab");
    Frames(30);
  }
}

// Where an arrow goes from a control: the next row or column, not a nearer control off to
// the side nor the far end of the window.
struct ArrowCase {
  const char* name;
  const char* window;      // opened as a player does: the pop-up by a tap, the others from the tray
  const char* trayButton;  // none: the pop-up
  const char* from;
  const char* key;
  std::vector<std::string> expected;  // any of these
};

class ArrowOrderTest : public WindowFocusTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowOrderTest, AnArrowGoesToTheNearestControlThatWay) {
  const ArrowCase& c = GetParam();
  if (c.trayButton) {
    Frames(30);
    Tap("TrayTab");
    Frames(30);
    Tap(c.trayButton);
  } else {
    PlaceCat(CatAt(0), kOpenFloor);
    TapCat(CatAt(0));
  }
  Frames(30);
  engine::GameObject* window = Shown(c.window);
  ASSERT_NE(window, nullptr);
  PressKey("down");  // shows the focus: the player is on the keyboard now
  engine::GameObject* from = nullptr;
  for (auto* rect : window->GetComponentsInChildren<engine::ui::RectTransform>())
    if (rect->gameObject().name == c.from) from = &rect->gameObject();
  ASSERT_NE(from, nullptr) << c.window << " has no " << c.from;
  engine::ui::EventSystem::current()->SetSelectedGameObject(from);
  PressKey(c.key);
  EXPECT_NE(std::find(c.expected.begin(), c.expected.end(), FocusedName()), c.expected.end())
      << c.key << " from " << c.from << " went to " << FocusedName();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ArrowOrderTest,
    ::testing::Values(
        ArrowCase{
            "pop_up_fun_bar_down", sceneobject::kPopUp, nullptr, "Entertainment", "down", {"FeedButton", "PetButton"}},
        ArrowCase{"pop_up_feed_right", sceneobject::kPopUp, nullptr, "FeedButton", "right", {"PetButton"}},
        ArrowCase{"pop_up_store_up", sceneobject::kPopUp, nullptr, "StoreButton", "up", {"FeedButton"}},
        ArrowCase{"pop_up_heart_down", sceneobject::kPopUp, nullptr, "RelationshipPicture", "down", {"Fullness"}},
        ArrowCase{"settings_close_down",
                  sceneobject::kSettingsPage,
                  "SettingsButton",
                  "CloseButton",
                  "down",
                  {"KeysTabButton", "ScreenTabButton", "SoundTabButton"}}),
    [](const auto& info) { return std::string(info.param.name); });
