// The side tray and the ID page as a player uses them.
#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

// Works the side tray by its tab, its buttons and Esc, and checks three things that must stay in
// step: whether the tray is out, which window is open and which tray button is not pressable. That
// one button marks the current choice, with Home standing for no window. A tray button opens its
// window and sends the tray back in, so each further choice starts with OpenTray again. The
// parameterised fixtures below build on this one for its scene start and helpers.
class SideTrayScenarioTest : public MainScenePlay {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
    TakeSounds();
  }
  SliderMenu& tray() { return *engine.FindFirstObjectOfType<SliderMenu>(); }
  // The edge is in canvas units, with 0 at the left border; a negative value means part of the
  // tray is off screen.
  float TrayLeftEdge() {
    return Shown(sceneobject::kSideTray)->GetComponent<engine::ui::RectTransform>()->canvasRect().x;
  }
  void OpenTray() {
    // Expects a tray that is in or on its way in: choosing a button starts a slide, and the tab is
    // tapped only once that has finished.
    Frames(30);  // a slide under way ends first
    Tap("TrayTab");
    Frames(30);  // the slide
  }
  // Comparing the whole list proves two things at once: the expected button is marked and the
  // other four are not. The buttons are found even while the tray is in.
  std::vector<std::string> NotInteractable() {
    std::vector<std::string> names;
    for (const char* name : {"HomeButton", "DiscoverButton", "StorageButton", "IDButton", "SettingsButton"})
      if (!Shown(name)->GetComponent<engine::ui::Button>()->interactable) names.push_back(name);
    return names;
  }
};

}  // namespace

TEST_F(SideTrayScenarioTest, TheTabSlidesTheTrayOutAndEscSlidesItBack) {
  // Measured rather than written as a number, so the end of the slide back can be held to the very
  // place the tray started from.
  float restingEdge = TrayLeftEdge();
  EXPECT_LT(restingEdge, 0) << "at rest only the tab shows";
  OpenTray();
  EXPECT_TRUE(tray().IsShown());
  EXPECT_GE(TrayLeftEdge(), 0) << "the whole tray is on screen";
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"open"});

  PressKey("escape");
  Frames(30);
  EXPECT_FALSE(tray().IsShown());
  EXPECT_FLOAT_EQ(TrayLeftEdge(), restingEdge);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close"});
}

TEST_F(SideTrayScenarioTest, AButtonPlaysItsSoundSlidesTheTrayInAndIsTheOneNotPressable) {
  OpenTray();
  TakeSounds();
  Tap("StorageButton");
  // The order counts: the button's own sound comes first, then the tray's.
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"storage", "close"}));
  EXPECT_FALSE(tray().IsShown());
  EXPECT_EQ(NotInteractable(), std::vector<std::string>{"StorageButton"});

  OpenTray();
  ASSERT_TRUE(tray().IsShown());
  TakeSounds();
  Tap("HomeButton");
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close"}) << "home has no sound of its own";
  EXPECT_EQ(NotInteractable(), std::vector<std::string>{"HomeButton"});
}

// One way of opening a window from the tray and closing it again. The name becomes part of the
// test's name, so it must be unique and hold only letters, digits and underscores.
struct ClosedWindowCase {
  const char* name;
  const char* button;
  const char* window;
  const char* closeButton;  // the window's own close button; none: closed with Esc
};

class ClosedWindowTest : public SideTrayScenarioTest, public ::testing::WithParamInterface<ClosedWindowCase> {};

TEST_P(ClosedWindowTest, AWindowClosedWithoutTheTrayLeavesHomeMarkedAndItsButtonWorks) {
  const ClosedWindowCase& c = GetParam();
  OpenTray();
  Tap(c.button);
  ASSERT_NE(Shown(c.window), nullptr);
  ASSERT_EQ(NotInteractable(), std::vector<std::string>{c.button});
  // Lets the tray finish sliding in and drops the sounds so far, so what is heard later comes from
  // closing the window.
  Frames(30);
  TakeSounds();

  // The close button is looked up inside its window, because the discover board and the storage
  // list both have one called CloseButton.
  if (c.closeButton)
    Tap(c.window, c.closeButton);
  else
    PressKey("escape");
  ASSERT_EQ(Shown(c.window), nullptr);
  Frames(2);
  EXPECT_EQ(NotInteractable(), std::vector<std::string>{"HomeButton"}) << "as with nothing chosen";
  EXPECT_FALSE(tray().IsShown()) << "the tray does not slide";
  // The window may play a sound of its own as it closes, so only the tray's opening sound is ruled
  // out, not every sound.
  for (const std::string& sound : TakeSounds()) EXPECT_NE(sound, "open") << "nor plays its sound";

  // Had the button stayed marked it could not be pressed, and the window could not be opened a
  // second time.
  OpenTray();
  Tap(c.button);
  EXPECT_NE(Shown(c.window), nullptr) << "the window opens again from its button";
  EXPECT_EQ(NotInteractable(), std::vector<std::string>{c.button});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ClosedWindowTest,
    ::testing::Values(
        ClosedWindowCase{"discover_by_esc", "DiscoverButton", sceneobject::kDiscoverBoard, nullptr},
        ClosedWindowCase{"discover_by_its_close_button", "DiscoverButton", sceneobject::kDiscoverBoard, "CloseButton"},
        ClosedWindowCase{"storage_by_esc", "StorageButton", sceneobject::kStorageList, nullptr},
        ClosedWindowCase{"storage_by_its_close_button", "StorageButton", sceneobject::kStorageList, "CloseButton"},
        ClosedWindowCase{"id_page_by_its_close_button", "IDButton", sceneobject::kIDPage, "Close"},
        ClosedWindowCase{"settings_by_esc", "SettingsButton", sceneobject::kSettingsPage, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SideTrayScenarioTest, TheSettingsPageInTheRoomShowsTheVersionClearOfItsQuitButton) {
  OpenTray();
  Tap("SettingsButton");
  engine::GameObject* page = Shown(sceneobject::kSettingsPage);
  ASSERT_NE(page, nullptr);
  engine::GameObject* label = Shown("VersionLabel");
  ASSERT_NE(label, nullptr) << "built with the page when it is first shown";
  // The two literals are joined at compile time, so CATFOSTER_VERSION must be a quoted string:
  // "1.2" would give "catfoster 1.2".
  EXPECT_EQ(label->GetComponent<engine::ui::Text>()->text, "catfoster " CATFOSTER_VERSION);
  const engine::Rect version = label->GetComponent<engine::ui::RectTransform>()->canvasRect();
  const engine::Rect quit = Shown("QuitButton")->GetComponent<engine::ui::RectTransform>()->canvasRect();
  // Stricter than not overlapping: the label must start to the right of the button's right edge. A
  // button at x 20 with width 100 needs a label beyond 120.
  EXPECT_GT(version.x, quit.x + quit.width) << "the quit button is in the other corner";
}

struct CounterCase {
  const char* name;
  int normal, special, rehomed;
  const char *normalText, *specialText, *rehomedText;
};

class IDPageTest : public SideTrayScenarioTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(IDPageTest, TheIDButtonOpensThePageWithEachCounterInAtLeastTwoDigits) {
  const CounterCase& c = GetParam();
  GameManager& gm = *GameManager::Instance();
  // Set before the ID button is pressed, because the page takes its numbers at the press.
  gm.numNormalCatsFound = c.normal;
  gm.numSpecialCatsFound = c.special;
  gm.numCatsRehomed = c.rehomed;
  OpenTray();
  TakeSounds();
  Tap("IDButton");
  ASSERT_NE(Shown(sceneobject::kIDPage), nullptr);
  EXPECT_EQ(TakeSounds(), (std::vector<std::string>{"home", "close"}));
  auto count = [&](const char* row) {
    for (auto* t : Shown(row)->GetComponentsInChildren<engine::ui::Text>())
      if (t->gameObject().name == "Count") return t->text;
    // A row without a Count text then fails as a readable mismatch.
    return std::string("(none)");
  };
  EXPECT_EQ(count("NormalCats"), c.normalText);
  EXPECT_EQ(count("SpecialCats"), c.specialText);
  EXPECT_EQ(count("RehomedCats"), c.rehomedText);

  PressKey("escape");
  EXPECT_EQ(Shown(sceneobject::kIDPage), nullptr);
}

// The first three cases move 0, 9 and 10 through every row, so swapped rows show up, as does wrong
// padding where one digit becomes two. The last checks that 105 is not cut to two digits.
INSTANTIATE_TEST_SUITE_P(Counters, IDPageTest,
                         ::testing::Values(CounterCase{"zero_nine_ten", 0, 9, 10, "00", "09", "10"},
                                           CounterCase{"nine_ten_zero", 9, 10, 0, "09", "10", "00"},
                                           CounterCase{"ten_zero_nine", 10, 0, 9, "10", "00", "09"},
                                           CounterCase{"three_digits", 105, 1, 12, "105", "01", "12"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Play cannot change a counter while the page is open (any other window closes it), so the
// counters move through the game manager's own operations, as a fostering and a rehoming
// made elsewhere would move them; the next press of the ID button shows them.
TEST_F(SideTrayScenarioTest, TheIDPageIsNotRedrawnWhileItStaysOpen) {
  auto counts = [&] {
    std::vector<std::string> shown;
    for (const char* row : {"NormalCats", "SpecialCats", "RehomedCats"})
      for (auto* t : Shown(row)->GetComponentsInChildren<engine::ui::Text>())
        if (t->gameObject().name == "Count") shown.push_back(t->text);
    return shown;
  };
  OpenTray();
  Tap("IDButton");
  ASSERT_NE(Shown(sceneobject::kIDPage), nullptr);
  GameManager& gm = *GameManager::Instance();
  // The counters go from 0, 1, 0 to 1, 2, 4: normCat1 adds to the normal cats and frogCat to the
  // special ones. All three end up different, so a mixed-up row would be noticed.
  gm.IncrementNumCatsFound(CatType::normCat1);
  gm.IncrementNumCatsFound(CatType::frogCat);
  for (int i = 0; i < 4; ++i) gm.IncrementNumCatsRehomed();
  Frames(5);
  EXPECT_EQ(counts(), (std::vector<std::string>{"00", "01", "00"})) << "as at the press";

  Tap(sceneobject::kIDPage, "Close");
  ASSERT_EQ(Shown(sceneobject::kIDPage), nullptr);
  OpenTray();
  Tap("IDButton");
  EXPECT_EQ(counts(), (std::vector<std::string>{"01", "02", "04"})) << "the next press shows the counters";
}
