// Tabs: a click shows the tab's page and hides the one before; the backgrounds show idle,
// hovered and active, driven by the mouse as a player moves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/TabButton.h"
#include "menu/TabGroup.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;
using MenuAsset::TabButton;
using MenuAsset::TabGroup;

namespace {

// Checks tab switching with three tabs in a small scene, driven by simulated pointer and key
// input. Build makes the canvas, the group, the tabs and their pages, then runs a frame so that
// the group makes its first selection. Tests move or click the pointer and compare the selected
// tab, the pages' active flags, the recorded events and the backgrounds as a short string. The
// tabs and pages vectors share their indices, and the numbers in the event texts are the same
// ones.
class TabGroupTest : public ::testing::Test {
 protected:
  Engine e;
  HeadlessBackend backend;
  // Made alike on purpose: the tests compare the refs and never look at how a tab is drawn.
  SpriteRef idle = Sprite::Solid(4, 4), hover = Sprite::Solid(4, 4), active = Sprite::Solid(4, 4);
  Canvas* canvas = nullptr;
  TabGroup* group = nullptr;
  std::vector<TabButton*> tabs;
  std::vector<GameObject*> pages;
  std::vector<std::string> events;

  // With the default of -1 no initial tab is set and the group picks one itself; 0 to 2 names the
  // tab to start on.
  void Build(int initial = -1) {
    e.RegisterScene(0, "tabs", [&](Engine& world) {
      canvas = &WidgetFactory::CreateCanvas(world);
      WidgetFactory::CreateEventSystem(world);
      RectTransform& row = WidgetFactory::CreateRect(canvas->gameObject(), "Tabs");
      group = &row.gameObject().AddComponent<TabGroup>();
      group->tabIdle = idle;
      group->tabHover = hover;
      group->tabActive = active;
      for (int i = 0; i < 3; ++i) {
        GameObject& page = WidgetFactory::CreateRect(canvas->gameObject(), "Page" + std::to_string(i)).gameObject();
        // Just the first page starts active, so a change on any other page is the group's doing.
        page.SetActive(i == 0);
        pages.push_back(&page);
        engine::ui::Image& image = WidgetFactory::CreateImage(canvas->gameObject(), "Tab" + std::to_string(i), Color::White());
        // The tabs are 300 apart and 240 wide, which leaves gaps of 60 between them, so a point on
        // one tab is never on its neighbour.
        image.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0}, {200.0f + 300.0f * i, 900}, {240, 80});
        auto& tab = image.gameObject().AddComponent<TabButton>();
        tab.tabGroup = *group;
        tab.buttonPage = page;
        // Copies i, as the listener runs long after the loop has ended. Both listeners write to
        // one list, which keeps the order between tabs.
        tab.onTabSelected.AddListener([this, i] { events.push_back("selected " + std::to_string(i)); });
        tab.onTabDeselected.AddListener([this, i] { events.push_back("deselected " + std::to_string(i)); });
        tabs.push_back(&tab);
      }
      // Has to follow the loop, which fills tabs.
      if (initial >= 0) group->initialActiveTab = *tabs[static_cast<std::size_t>(initial)];
    });
    e.LoadSceneNow(0);
    backend.RunFrames(e, 1);
  }
  // Pointer input is in screen points while the tab's rectangle is in canvas units, hence the
  // conversion.
  Vector2 On(int i) {
    return canvas->CanvasToScreenPoint(tabs[static_cast<std::size_t>(i)]->gameObject().GetComponent<RectTransform>()->canvasCenter());
  }
  void MoveMouse(Vector2 to) {
    // Sets the position for the very next frame, so the single frame run below already sees the
    // pointer there.
    backend.At(0, [to](Engine& world) { world.input().SetMousePosition(to); });
    backend.RunFrames(e, 1);
  }
  void Click(int i) {
    backend.TapScreen(On(i));
    backend.RunFrames(e, 2);
  }
  // The backgrounds, as "I" idle, "H" hovered, "A" active.
  std::string Backgrounds() const {
    std::string out;
    for (TabButton* t : tabs) {
      SpriteRef s = t->background->sprite;
      // An unset or unknown sprite becomes '?', so it cannot pass for one of the three states.
      out += s == idle ? 'I' : s == hover ? 'H' : s == active ? 'A' : '?';
    }
    return out;
  }
};

TEST_F(TabGroupTest, StartsOnTheFirstSubscriberAndReselectsIt) {
  Build();
  EXPECT_EQ(group->selectedTab.get(), tabs[0]);
  EXPECT_EQ(Backgrounds(), "AII");
  // The start selects the tab that is already selected: deselected first, then selected.
  EXPECT_EQ(events, (std::vector<std::string>{"deselected 0", "selected 0"}));
  EXPECT_TRUE(pages[0]->activeSelf());
  EXPECT_FALSE(pages[1]->activeSelf()) << "the other pages stay as authored";
}

TEST_F(TabGroupTest, AClickShowsItsPageAndHidesThePreviousOne) {
  Build(1);
  EXPECT_EQ(group->selectedTab.get(), tabs[1]);
  // Drops the events of the group's own first selection, leaving those of the click.
  events.clear();
  Click(2);
  EXPECT_EQ(events, (std::vector<std::string>{"deselected 1", "selected 2"}));
  EXPECT_FALSE(pages[1]->activeSelf());
  EXPECT_TRUE(pages[2]->activeSelf());
  EXPECT_EQ(group->selectedTab.get(), tabs[2]);

  events.clear();
  Click(2);  // the selected tab again: hidden and shown, both events, deselected first
  EXPECT_EQ(events, (std::vector<std::string>{"deselected 2", "selected 2"}));
  // Holds only if hiding comes before showing; the other way round, the page of a tab clicked
  // twice would end up hidden.
  EXPECT_TRUE(pages[2]->activeSelf());
}

// Tab 0 stays selected through the moves, so its letter must remain A while H follows the pointer.
// The last step hovers tab 1 before clicking it, taking it from H to A and tab 0 back to I.
TEST_F(TabGroupTest, HoverGivesTheHoverBackgroundExceptToTheActiveTab) {
  Build();
  MoveMouse(On(1));
  EXPECT_EQ(Backgrounds(), "AHI") << "entering another tab";
  MoveMouse(On(2));
  EXPECT_EQ(Backgrounds(), "AIH") << "moving on returns the left tab to idle";
  MoveMouse(On(0));
  EXPECT_EQ(Backgrounds(), "AII") << "entering the selected tab keeps it active";
  MoveMouse(On(2));
  // A point near the screen's corner, off all the tabs, so tab 2 is left without another being
  // entered.
  MoveMouse({5, 5});
  EXPECT_EQ(Backgrounds(), "AII") << "leaving returns it to idle";
  MoveMouse(On(1));
  Click(1);
  EXPECT_EQ(Backgrounds(), "IAI") << "a press makes the hovered tab active";
}

TEST_F(TabGroupTest, EnterOnTheFocusedTabSelectsIt) {
  Build();
  // Focus is set directly, without the pointer, so the selection below can only come from the key.
  EventSystem::current()->SetSelectedGameObject(&tabs[2]->gameObject());
  backend.PressKey("enter");
  backend.RunFrames(e, 2);
  EXPECT_EQ(group->selectedTab.get(), tabs[2]);
  EXPECT_EQ(Backgrounds(), "IIA");
}

TEST(TabGroupEmpty, AGroupWithNoButtonsSelectsNothing) {
  Engine e;
  HeadlessBackend backend;
  TabGroup* group = nullptr;
  e.RegisterScene(0, "empty", [&](Engine& world) { group = &world.CreateGameObject("Tabs").AddComponent<TabGroup>(); });
  e.LoadSceneNow(0);
  backend.RunFrames(e, 1);
  EXPECT_FALSE(group->selectedTab);
  // The list is created when a first button joins, so a group without buttons has no list at all,
  // not an empty one, and its start must cope with that.
  EXPECT_FALSE(group->tabButtons.has_value());
}

}  // namespace
