// The room's press handlers (the window stack's close press, the tray's key, the taps on
// cats) tick only on frames with a press and rest in between. After a long spell of frames
// without input, every kind of press still reaches them on the frame it comes.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/SceneObjectNames.h"
#include "mainscene/SliderMenu.h"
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
