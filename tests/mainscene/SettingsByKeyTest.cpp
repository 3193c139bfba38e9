// The room's settings page opened from the tray with the keyboard: the focus waits on the
// first tab, the first time the page is shown (when it is filled) as on every later time,
// so the Enter that follows the one that opened it does not close the page unseen.
#include <ostream>
#include <string>

#include "core/SceneObjectNames.h"
#include "platform/ui/EventSystem.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

struct OpeningCase {
  const char* name;
  int timesOpenedBefore;  // opened and closed by keyboard before the opening looked at
};
void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class SettingsByKeyTest : public MainScenePlay, public ::testing::WithParamInterface<OpeningCase> {
 protected:
  void SetUp() override {
    MainScenePlay::SetUp();
    StartMainScene();
    Frames(2);
  }
  // The tray slid out with its key, the focus walked down to Settings, and Enter.
  void OpenSettingsByKeys() {
    Frames(30);  // a slide under way ends first
    PressKey("t");
    Frames(30);
    for (int i = 0; i < 6 && FocusedName() != "SettingsButton"; ++i) PressKey("down");
    ASSERT_EQ(FocusedName(), "SettingsButton");
    PressKey("enter");
    Frames(30);  // the page and the tray going have settled
    ASSERT_NE(Shown(sceneobject::kSettingsPage), nullptr);
  }
};

TEST_P(SettingsByKeyTest, TheFocusWaitsOnTheFirstTabAndEnterKeepsThePageOpen) {
  for (int i = 0; i < GetParam().timesOpenedBefore; ++i) {
    OpenSettingsByKeys();
    PressKey("escape");
    ASSERT_EQ(Shown(sceneobject::kSettingsPage), nullptr);
  }
  OpenSettingsByKeys();
  EXPECT_EQ(FocusedName(), "SoundTabButton");
  PressKey("enter");
  EXPECT_NE(Shown(sceneobject::kSettingsPage), nullptr) << "the second Enter closed the page";
}

INSTANTIATE_TEST_SUITE_P(Openings, SettingsByKeyTest,
                         ::testing::Values(OpeningCase{"FirstShown", 0}, OpeningCase{"ShownAgain", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
