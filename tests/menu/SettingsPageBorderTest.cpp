// The in-game settings page's bottom row ("Quit game", "Main menu", "Done") sits inside the
// panel's inner border line, rounded corners included, at every window size; with
// CATFOSTER_SHOT_DIR set, the page is also photographed in a real window for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "mainscene/SliderMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/mainscene/SdlMainScene.h"
#include "tests/support/BoardsFixture.h"

namespace {

// The panel art's inner line: 24 px in from each edge of its 512 px square, its corners
// rounded by 36 px; the art is stretched over the whole panel.
constexpr float kArtSize = 512, kInnerInset = 24, kInnerRadius = 36;

struct Size {
  int width, height;
};
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

const char* const kBottomRow[] = {"QuitButton", "MainMenuButton", "DoneButton"};

void OpenSettings(engine::Engine& engine, const std::function<void(int)>& frames) {
  engine.FindFirstObjectOfType<SliderMenu>()->ToggleSideDisplay();
  frames(30);
  engine.Find("SettingsButton")->GetComponent<engine::ui::Button>()->Press();
  frames(30);
}

// Whether a point of the panel's canvas rectangle lies within the art's inner line.
bool InsideInnerLine(const engine::Rect& panel, engine::Vector2 p) {
  const float sx = panel.width / kArtSize, sy = panel.height / kArtSize;
  const float left = panel.x + kInnerInset * sx, right = panel.x + panel.width - kInnerInset * sx;
  const float bottom = panel.y + kInnerInset * sy, top = panel.y + panel.height - kInnerInset * sy;
  if (p.x < left || p.x > right || p.y < bottom || p.y > top) return false;
  // In a corner the line is a quarter ellipse (a circle of the art, stretched).
  const float rx = kInnerRadius * sx, ry = kInnerRadius * sy;
  const float cx = p.x < left + rx ? left + rx : p.x > right - rx ? right - rx : p.x;
  const float cy = p.y < bottom + ry ? bottom + ry : p.y > top - ry ? top - ry : p.y;
  const float dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
  return dx * dx + dy * dy <= 1;
}

class SettingsPageBorderTest : public BoardsFixture, public ::testing::WithParamInterface<Size> {};

TEST_P(SettingsPageBorderTest, TheBottomRowSitsInsideThePanelsInnerLine) {
  engine::Display::SetResolution(GetParam().width, GetParam().height, false);
  StartMainScene();
  OpenSettings(engine, [this](int n) { RunFrames(n); });
  engine::GameObject* page = engine.Find(sceneobject::kSettingsPage);
  ASSERT_NE(page, nullptr);
  engine::GameObject* panel = Descendant(*page, "Panel");
  ASSERT_NE(panel, nullptr);
  const engine::Rect panelRect = panel->GetComponent<engine::ui::RectTransform>()->canvasRect();
  for (const char* name : kBottomRow) {
    SCOPED_TRACE(name);
    engine::GameObject* button = Descendant(*panel, name);
    ASSERT_NE(button, nullptr);
    const engine::Rect r = button->GetComponent<engine::ui::RectTransform>()->canvasRect();
    for (engine::Vector2 corner : {engine::Vector2{r.x, r.y}, engine::Vector2{r.x + r.width, r.y},
                                   engine::Vector2{r.x, r.y + r.height}, engine::Vector2{r.x + r.width, r.y + r.height}})
      EXPECT_TRUE(InsideInnerLine(panelRect, corner)) << "corner at " << corner.x << ", " << corner.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsPageBorderTest, ::testing::Values(Size{1280, 720}, Size{800, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

class SettingsPageShot : public ::testing::TestWithParam<Size> {};

TEST_P(SettingsPageShot, TheInGamePageInAWindow) {
  const char* dir = std::getenv("CATFOSTER_SHOT_DIR");
  if (!dir) GTEST_SKIP() << "set CATFOSTER_SHOT_DIR to take the pictures";
  SdlMainScene scene;
  std::string why;
  if (!scene.Open(GetParam().width, GetParam().height, &why)) GTEST_SKIP() << "no video here: " << why;
  OpenSettings(scene.engine, [&scene](int n) { scene.Frames(n); });
  ASSERT_NE(scene.engine.Find(sceneobject::kSettingsPage), nullptr);
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(scene.backend.SaveScreenshot(std::string(dir) + "/settings_" + std::to_string(GetParam().width) + "x" +
                                           std::to_string(GetParam().height) + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Windows, SettingsPageShot, ::testing::Values(Size{1280, 720}, Size{800, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
