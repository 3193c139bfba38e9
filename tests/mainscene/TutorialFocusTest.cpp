// The tutorial page that a new game opens by itself: whichever way the player came in from
// the menu, the keyboard's focus waits on the page's "Got it!" button, so the first Enter,
// Space or controller A presses it (not the close X in the corner).
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/AppFixture.h"

namespace {

struct Road {
  const char* name;
  const char* playWith;    // how the player presses Play in the menu: "click", a key or "pad:" a button
  const char* firstPress;  // the first press on the tutorial page: a key or "pad:" a button
};
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class TutorialFocusTest : public AppFixture, public ::testing::WithParamInterface<Road> {
 protected:
  void Press(const std::string& what) {
    if (what.rfind("pad:", 0) == 0) {
      backend->PressPadButton(what.substr(4));
      Run(2);
    } else {
      Key(what);
    }
  }
  engine::GameObject* Focused() { return engine::ui::EventSystem::current()->currentSelectedGameObject(); }
};

TEST_P(TutorialFocusTest, TheFirstPressOnTheTutorialOfANewGamePressesGotIt) {
  const Road& road = GetParam();
  Launch();
  if (std::string(road.playWith) == "click")
    ASSERT_TRUE(Click("PlayButton"));
  else
    Press(road.playWith);
  Run(3);
  ASSERT_EQ(engine->ActiveSceneBuildIndex(), SceneBuildData::mainGameSceneBuildIndex);
  ASSERT_NE(Find(sceneobject::kTutorialText), nullptr) << "a new game opens the tutorial";
  ASSERT_NE(Focused(), nullptr);
  EXPECT_EQ(Focused()->name, "GotIt");

  Press(road.firstPress);
  EXPECT_EQ(Find(sceneobject::kTutorialText), nullptr) << "one press closes the page";
}

INSTANTIATE_TEST_SUITE_P(
    Roads, TutorialFocusTest,
    ::testing::Values(Road{"clicked_play_then_enter", "click", "enter"},
                      Road{"clicked_play_then_space", "click", "space"},
                      Road{"entered_play_then_enter", "enter", "enter"},
                      Road{"controller_a_twice", "pad:a", "pad:a"}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
