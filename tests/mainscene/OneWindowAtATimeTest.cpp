// One window at a time in the main scene, played through taps: a window opened while a
// cat's pop-up is up closes the pop-up with its boxes and releases the cat, its dim screen
// lies over everything of the room (the help button included), and the pop-up's three stat
// boxes never cover each other.
#include <string>
#include <vector>

#include "core/SceneObjectNames.h"
#include "mainscene/CatPopUpHandler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

const engine::Vector3 kOpenFloor{-2, -2, 0};

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class OneWindowAtATimeTest : public MainScenePlay {
 protected:
  Cat* pepper = nullptr;
  engine::Ref<CatPopUpHandler> popUp;

  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
    pepper = &FosterNormalCat("Pepper");  // a normal cat, so the rehome board opens for her
    PlaceCat(CatAt(0), {2, -3, 0});
    PlaceCat(*pepper, kOpenFloor);
    helpPoint = ScreenPointOf(sceneobject::kTutorialButton);
    TapCat(*pepper);
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
    popUp = engine.FindFirstObjectOfType<CatPopUpHandler>();
  }

  // Opens the bond, fullness and fun boxes as the player does, by their rows.
  void OpenEveryStatBox() {
    Tap("RelationshipPicture");
    Tap("Fullness");
    Tap("Entertainment");
  }
  std::vector<engine::GameObject*> StatBoxesShown() {
    std::vector<engine::GameObject*> shown;
    for (const char* name : {"RelationshipBox", "MaxRelationshipBox", "FullnessBox", "MaxFullnessBox", "EntertainmentBox"})
      if (engine::GameObject* box = Shown(name)) shown.push_back(box);
    return shown;
  }
  static engine::Rect RectOf(engine::GameObject& go) { return go.GetComponent<engine::ui::RectTransform>()->canvasRect(); }
  engine::Vector2 CentreOf(engine::GameObject& go) {
    auto* rect = go.GetComponent<engine::ui::RectTransform>();
    return rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter());
  }
  // What a tap at `screen` lands on is `window` or a part of it.
  static bool LandsIn(engine::Vector2 screen, const engine::GameObject& window) {
    for (engine::GameObject* g = engine::ui::EventSystem::current()->RaycastAt(screen); g; g = g->transform().parent())
      if (g == &window) return true;
    return false;
  }
  static std::string Hit(engine::Vector2 screen) {
    engine::GameObject* g = engine::ui::EventSystem::current()->RaycastAt(screen);
    return g ? g->name : "nothing";
  }

  engine::Vector2 helpPoint;
};

// How the player opens a window, and its name.
struct WindowCase {
  const char* name;
  const char* window;
  std::vector<const char*> taps;  // shown objects tapped in turn; "TrayTab" waits for the slide
};

class WindowOverThePopUpTest : public OneWindowAtATimeTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowOverThePopUpTest, ClosesThePopUpWithItsBoxesReleasesTheCatAndDimsTheWholeRoom) {
  const WindowCase& c = GetParam();
  OpenEveryStatBox();
  ASSERT_EQ(StatBoxesShown().size(), 3u);
  // Where the room's parts are while the pop-up is up.
  std::vector<std::pair<std::string, engine::Vector2>> roomPoints{{"help button", helpPoint}};
  roomPoints.emplace_back("pop-up", CentreOf(*Shown(sceneobject::kPopUp)));
  for (engine::GameObject* box : StatBoxesShown()) roomPoints.emplace_back(box->name, CentreOf(*box));

  for (const char* tap : c.taps) {
    Tap(tap);
    if (std::string(tap) == "TrayTab") Frames(30);
  }

  engine::GameObject* window = Shown(c.window);
  ASSERT_NE(window, nullptr) << c.window << " did not open";
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "the pop-up gives way";
  for (const auto* box : {&popUp->progressRelationshipDialogueBox, &popUp->maxRelationshipDialogueBox,
                          &popUp->progressFeedDialogueBox, &popUp->maxFeedDialogueBox,
                          &popUp->entertainmentDialogueBox, &popUp->uniqueCatDialogueBox})
    EXPECT_FALSE((*box)->activeSelf()) << (*box)->name << " stays open inside the hidden pop-up";
  EXPECT_FALSE(Paused(*pepper)) << "the cat is released, as a tap on the room releases it";
  EXPECT_EQ(selection().selectedCat.get(), nullptr);
  for (const auto& [part, point] : roomPoints)
    EXPECT_TRUE(LandsIn(point, *window)) << "a tap on the " << part << " lands on " << Hit(point);

  PressKey("escape");
  EXPECT_EQ(Shown(c.window), nullptr) << "Esc closes the window";
  EXPECT_EQ(Shown(sceneobject::kPopUp), nullptr) << "and the pop-up does not come back";
  EXPECT_NE(Shown(sceneobject::kTutorialButton), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowOverThePopUpTest,
    ::testing::Values(WindowCase{"Discover", sceneobject::kDiscoverBoard, {"TrayTab", "DiscoverButton"}},
                      WindowCase{"Storage", sceneobject::kStorageList, {"TrayTab", "StorageButton"}},
                      WindowCase{"IdPage", sceneobject::kIDPage, {"TrayTab", "IDButton"}},
                      WindowCase{"History", sceneobject::kRehomeHistory, {"TrayTab", "IDButton", "HistoryButton"}},
                      WindowCase{"Settings", sceneobject::kSettingsPage, {"TrayTab", "SettingsButton"}},
                      WindowCase{"RehomeBoard", sceneobject::kRehomeBoard, {"RehomeButton"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The three boxes open together without covering each other: each whole box, with its
// numbers and its close button, is what a tap on it reaches, also once a box has swapped
// for its "at the maximum" twin.
TEST_F(OneWindowAtATimeTest, TheThreeStatBoxesNeverCoverEachOther) {
  OpenEveryStatBox();
  for (const char* stage : {"below the maximum", "fullness at the maximum"}) {
    SCOPED_TRACE(stage);
    std::vector<engine::GameObject*> boxes = StatBoxesShown();
    ASSERT_EQ(boxes.size(), 3u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(Overlap(RectOf(*boxes[i]), RectOf(*boxes[j]))) << boxes[i]->name << " and " << boxes[j]->name;
      for (auto* part : boxes[i]->GetComponentsInChildren<engine::ui::RectTransform>()) {
        const std::string& name = part->gameObject().name;
        if (name != "Stat" && name != "Close") continue;
        EXPECT_TRUE(LandsIn(CentreOf(part->gameObject()), *boxes[i]))
            << "the " << name << " of " << boxes[i]->name << " is under " << Hit(CentreOf(part->gameObject()));
      }
    }
    while (pepper->Fullness() < pepper->MaxFullness()) pepper->FeedCat();
    Frames(1);
  }
  EXPECT_NE(Shown("MaxFullnessBox"), nullptr) << "the fullness box swapped for its twin";
}

}  // namespace
