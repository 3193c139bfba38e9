// Each board and list drawn at three window sizes: every picture and label stays inside
// its window's panel, and with CATFOSTER_SCREENSHOT_DIR set the frames are written as PNGs
// to look at.
#include <algorithm>
#include <cstdlib>

#include "core/SceneObjectNames.h"
#include "platform/ui/Graphic.h"
#include "rehome/RehomeManager.h"
#include "tests/support/BoardsFixture.h"

namespace {

// Opens each of four windows at three screen sizes, filled with enough cats and records to crowd
// it, and compares what is drawn with the window's panel. Each graphic under the window is first
// cut to its clip area, if it has one, and the visible rest must lie inside the panel. The same
// run can also save its frame as a picture, named after the test case.
struct ShotCase {
  const char* window;
  int width, height;
};

std::string ShotName(const ::testing::TestParamInfo<ShotCase>& info) {
  return std::string(info.param.window) + "_" + std::to_string(info.param.width) + "x" +
         std::to_string(info.param.height);
}

class BoardScreenshotTest : public BoardsFixture, public ::testing::WithParamInterface<ShotCase> {};

// Rectangles that don't overlap give a size of zero, not a negative one: spans 0 to 10 and 15 to
// 20 give x0 = 15 and x1 = 10, so the width is max(0, -5) = 0.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
  // Forgives rounding of up to half a unit on each side: against an outer edge at 100, an inner
  // left edge at 99.6 passes and one at 99.4 fails.
  const float slack = 0.5f;
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

TEST_P(BoardScreenshotTest, PartsStayInsideThePanel) {
  const ShotCase& c = GetParam();
  engine::HeadlessBackend screen(c.width, c.height);
  screen.EnableDrawing(true);
  engine.LoadSceneNow(SceneBuildData::mainGameSceneBuildIndex);
  screen.RunFrames(engine, 1);
  GameManager& gm = *GameManager::Instance();
  // The types wrap round when there are fewer than twelve, and i * 9 spreads that value from 0 to
  // 99 across the cats.
  for (int i = 0; i < 12; ++i)
    gm.CreateCat(static_cast<CatType>(i % kCatTypeCount), "Cat" + std::to_string(i), Trait::Playful, Trait::Curious,
                 i * 9, 80, 80, true);
  for (int i = 0; i < 9; ++i) gm.RecordRehome("Cat" + std::to_string(i), static_cast<CatType>(i), "Amelia", i % 8);
  engine::GameObject* window = Window(c.window);
  ASSERT_NE(window, nullptr);
  engine::ui::PanelStack::current()->Open(*window);
  // Only a window with a RehomeManager gets a cat and owners; for the others GetComponent returns
  // null and the step is skipped.
  if (auto* board = window->GetComponent<RehomeManager>()) {
    board->SetCatDisplay(gm.cats.front().get());
    board->GenerateAllOwners();
  }
  screen.RunFrames(engine, 2);

  engine::GameObject* panel = Descendant(*window, "Panel");
  ASSERT_NE(panel, nullptr);
  engine::Rect panelRect = panel->GetComponent<engine::ui::RectTransform>()->canvasRect();
  int checked = 0;
  // The walk starts at the parent, so a graphic on the window object itself doesn't count as in
  // the window.
  auto inWindow = [&](const engine::GameObject& go) {
    for (const engine::GameObject* g = go.transform().parent(); g; g = g->transform().parent())
      if (g == window) return true;
    return false;  // the window's own dim screen, or another part of the scene
  };
  for (const auto& placed : Canvas()->CollectGraphics()) {
    if (!inWindow(placed.graphic->gameObject())) continue;
    // A list row scrolled partly out of view is judged only by the part its clip leaves visible.
    engine::Rect shown = placed.clip ? Intersect(*placed.clip, placed.rect) : placed.rect;
    EXPECT_TRUE(Inside(shown, panelRect)) << placed.graphic->gameObject().name;
    ++checked;
  }
  // Without this floor the test would pass when the window drew nothing or the filter dropped
  // every graphic.
  EXPECT_GT(checked, 10);
  if (const char* dir = std::getenv("CATFOSTER_SCREENSHOT_DIR")) {
    // ShotName reads only the parameter, so the index 0 given here has no effect and the file gets
    // the test case's own name.
    std::string file = std::string(dir) + "/" + ShotName({c, 0});
    EXPECT_TRUE(screen.SaveScreenshot(file + ".png"));
  }
}

const ShotCase kShots[] = {
    {sceneobject::kDiscoverBoard, 1280, 720},  {sceneobject::kDiscoverBoard, 1920, 1080},
    {sceneobject::kDiscoverBoard, 800, 600},   {sceneobject::kStorageList, 1280, 720},
    {sceneobject::kStorageList, 1920, 1080},   {sceneobject::kStorageList, 800, 600},
    {sceneobject::kRehomeBoard, 1280, 720},    {sceneobject::kRehomeBoard, 1920, 1080},
    {sceneobject::kRehomeBoard, 800, 600},     {sceneobject::kRehomeHistory, 1280, 720},
    {sceneobject::kRehomeHistory, 1920, 1080}, {sceneobject::kRehomeHistory, 800, 600},
};
INSTANTIATE_TEST_SUITE_P(Windows, BoardScreenshotTest, ::testing::ValuesIn(kShots), ShotName);

}  // namespace
