// A settings page with one of its lists dropped down: the close key folds the list away and
// leaves the page up; the next press closes the page. On the main menu and in the room.
#include <gtest/gtest.h>

#include <string>

#include "core/SceneBuildData.h"
#include "core/SceneObjectNames.h"
#include "platform/ui/Dropdown.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FirstMinuteDone.h"

namespace {

struct DropdownCase {
  const char* name;
  int scene;             // where the settings page is opened
  const char* dropdown;  // the list dropped down
  const char* key;       // the close key, or none
  const char* pad;       // the controller's close button, or none
};
void PrintTo(const DropdownCase& c, std::ostream* os) { *os << c.name; }

class DropdownCloseTest : public AppFixture, public ::testing::WithParamInterface<DropdownCase> {
 protected:
  void OpenSettings() {
    if (GetParam().scene == SceneBuildData::mainGameSceneBuildIndex) {
      Key("t");  // the tray slides out
      Run(30);
    }
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_NE(Find(sceneobject::kSettingsPage), nullptr);
    ASSERT_TRUE(Click("ScreenTabButton"));
  }
  void PressClose() {
    if (GetParam().key) backend->PressKey(GetParam().key);
    if (GetParam().pad) backend->PressPadButton(GetParam().pad);
    Run(3);
  }
};

TEST_P(DropdownCloseTest, TheCloseKeyFoldsTheListAndLeavesThePage) {
  MarkFirstMinuteDone();
  Launch(GetParam().scene);
  OpenSettings();
  ASSERT_TRUE(Click(GetParam().dropdown));
  auto* dropdown = Get<engine::ui::Dropdown>(GetParam().dropdown);
  ASSERT_TRUE(dropdown->IsExpanded());

  PressClose();
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_NE(Find(sceneobject::kSettingsPage), nullptr) << "the press that folded the list closed the page";

  PressClose();
  EXPECT_EQ(Find(sceneobject::kSettingsPage), nullptr) << "a second press closes the page";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DropdownCloseTest,
    ::testing::Values(DropdownCase{"MenuResolutionByEscape", SceneBuildData::mainMenuSceneBuildIndex,
                                   "ResolutionDropdown", "escape", nullptr},
                      DropdownCase{"MenuQualityByTheControllersBack", SceneBuildData::mainMenuSceneBuildIndex,
                                   "QualityDropdown", nullptr, "b"},
                      DropdownCase{"RoomResolutionByEscape", SceneBuildData::mainGameSceneBuildIndex,
                                   "ResolutionDropdown", "escape", nullptr},
                      DropdownCase{"RoomQualityByTheControllersBack", SceneBuildData::mainGameSceneBuildIndex,
                                   "QualityDropdown", nullptr, "b"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
