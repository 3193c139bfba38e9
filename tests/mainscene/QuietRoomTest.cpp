// What rests in the room while nothing happens still acts on the change it waits for, after
// a long spell of frames without input: the press handlers (the window stack's close press,
// the tray's key, the taps on cats) on every kind of press, the room's finery on every way
// the quality level changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
#include "platform/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "tests/mainscene/MainScenePlay.h"

namespace {

constexpr int kQuietFrames = 600;  // ten seconds of nobody touching anything

struct QuietPressCase {
  const char* name;
  bool popUpFirst;  // a cat's pop-up is up before the quiet spell
  std::function<void(engine::HeadlessBackend&, engine::Vector2 cat)> press;
  // What the press did, with the cat that was placed in reach.
  std::function<bool(engine::Engine&, Cat&)> happened;
};
void PrintTo(const QuietPressCase& c, std::ostream* os) { *os << c.name; }

bool TrayOut(engine::Engine& e) {
  for (SliderMenu* tray : e.FindObjectsOfType<SliderMenu>())
    if (tray->IsShown()) return true;
  return false;
}
bool PopUpClosed(engine::Engine& e, Cat&) { return e.Find(sceneobject::kPopUp) == nullptr; }
bool CatSelected(engine::Engine&, Cat& cat) { return SelectionManager::Instance()->selectedCat.get() == &cat; }

class QuietRoomPressTest : public MainScenePlay, public ::testing::WithParamInterface<QuietPressCase> {};

}  // namespace

TEST_P(QuietRoomPressTest, APressAfterAQuietSpellActsOnItsFrame) {
  StartMainScene();
  Cat& loaf = CatAt(0);
  PlaceCat(loaf, {0, -1, 0});
  Frames(1);
  if (GetParam().popUpFirst) {
    TapCat(loaf);
    ASSERT_NE(Shown(sceneobject::kPopUp), nullptr);
  }
  Frames(kQuietFrames);
  PlaceCat(loaf, {0, -1, 0});
  Frames(1);

  GetParam().press(backend, ScreenPointOf(loaf));
  Frames(30);
  EXPECT_TRUE(GetParam().happened(engine, loaf)) << "the press after the quiet spell did nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, QuietRoomPressTest,
    ::testing::Values(
        QuietPressCase{"EscapeClosesThePopUp", true,
                       [](engine::HeadlessBackend& b, engine::Vector2) { b.PressKey("escape"); }, PopUpClosed},
        QuietPressCase{"TheControllersBackClosesThePopUp", true,
                       [](engine::HeadlessBackend& b, engine::Vector2) { b.PressPadButton("b"); }, PopUpClosed},
        QuietPressCase{"TheTrayKeySlidesTheTrayOut", false,
                       [](engine::HeadlessBackend& b, engine::Vector2) { b.PressKey("t"); },
                       [](engine::Engine& e, Cat&) { return TrayOut(e); }},
        QuietPressCase{"TheControllersStartSlidesTheTrayOut", false,
                       [](engine::HeadlessBackend& b, engine::Vector2) { b.PressPadButton("start"); },
                       [](engine::Engine& e, Cat&) { return TrayOut(e); }},
        QuietPressCase{"AClickOnTheCatSelectsHer", false,
                       [](engine::HeadlessBackend& b, engine::Vector2 cat) { b.TapScreen(cat); }, CatSelected},
        QuietPressCase{"ATouchOnTheCatSelectsHer", false,
                       [](engine::HeadlessBackend& b, engine::Vector2 cat) { b.TapTouch(cat); }, CatSelected}),
    [](const auto& info) { return std::string(info.param.name); });

namespace {

// The ways the level changes while the room runs: the player picks it on the room's
// settings page, or the game sets it (as the display settings and the random player do).
class QualityChangeTest : public MainScenePlay, public ::testing::WithParamInterface<bool> {
 protected:
  void PickOnTheSettingsPage(int level) {
    if (!Shown("QualityDropdown")) {
      Tap("TrayTab");
      Frames(30);
      Tap("SettingsButton");
      Frames(30);
      Tap("ScreenTabButton");
    }
    Tap("QualityDropdown");
    auto* dropdown = Shown("QualityDropdown")->GetComponent<engine::ui::Dropdown>();
    auto items = dropdown->ItemButtons();
    ASSERT_EQ(items.size(), 3u);
    auto* rect = items[static_cast<std::size_t>(level)]->gameObject().GetComponent<engine::ui::RectTransform>();
    backend.TapScreen(rect->rootCanvas()->CanvasToScreenPoint(rect->canvasCenter()));
  }
};

}  // namespace

TEST_P(QualityChangeTest, TheRoomsFineryFollowsEachLevelAfterAQuietSpell) {
  StartMainScene();
  Frames(kQuietFrames);
  for (int level : {2, 0, 1, 2}) {
    SCOPED_TRACE(level);
    if (GetParam())
      PickOnTheSettingsPage(level);
    else
      engine::QualitySettings::SetQualityLevel(level);
    Frames(2);
    ASSERT_EQ(engine::QualitySettings::GetQualityLevel(), level);
    EXPECT_EQ(Shown("Sunbeam") != nullptr, level >= 1) << "the window's light";
    EXPECT_EQ(Shown("Mote") != nullptr, level >= 2) << "the dust in it";
    Frames(kQuietFrames);
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, QualityChangeTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "PickedOnTheSettingsPage" : "SetByTheGame"); });
