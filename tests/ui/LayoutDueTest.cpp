// A change made once the interface has settled is laid out by the end of the next frame,
// whatever made it: the interface lays out only what a change made due, so a change that
// fails to make it due would leave the old places on screen.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A column of three rows inside a panel that stretches over the canvas's left half: the
// column fills the panel's width and fits its height to the rows, the rows' widths follow
// the column, the middle row prefers its height through a layout element.
struct Column {
  Engine engine;
  HeadlessBackend backend;
  Canvas* canvas = nullptr;
  RectTransform* panel = nullptr;
  RectTransform* column = nullptr;
  VerticalLayoutGroup* group = nullptr;
  std::vector<RectTransform*> rows;
  LayoutElement* middle = nullptr;

  Column() {
    canvas = &WidgetFactory::CreateCanvas(engine);
    panel = &WidgetFactory::CreateRect(canvas->gameObject(), "panel");
    panel->anchorMin = {0, 0};
    panel->anchorMax = {0.5f, 1};
    panel->sizeDelta = {0, 0};
    column = &WidgetFactory::CreateRect(panel->gameObject(), "column");
    column->anchorMin = {0, 1};
    column->anchorMax = {1, 1};
    column->pivot = {0.5f, 1};
    column->sizeDelta = {0, 10};
    group = &column->gameObject().AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    column->gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) {
      rows.push_back(&WidgetFactory::CreateRect(column->gameObject(), "row " + std::to_string(i)));
      auto& element = rows.back()->gameObject().AddComponent<LayoutElement>();
      element.preferredHeight = 50;
      if (i == 1) middle = &element;
    }
  }
  void Run(int frames) { backend.RunFrames(engine, frames); }
  // The column's and the laid-out rows' rectangles (a row left out keeps whatever place it had).
  std::vector<Rect> Places() const {
    std::vector<Rect> out{column->canvasRect()};
    for (RectTransform* row : rows)
      if (row->gameObject().activeInHierarchy() && !row->gameObject().GetComponent<LayoutElement>()->ignoreLayout)
        out.push_back(row->canvasRect());
    return out;
  }
};

struct Change {
  std::string name;
  std::function<void(Column&)> apply;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class LayoutDueTest : public ::testing::TestWithParam<Change> {};

TEST_P(LayoutDueTest, AChangeAfterTheInterfaceSettledIsLaidOutByTheNextFrame) {
  const Change& change = GetParam();
  // The same change made before the first lay-out: the places it should come to.
  Column fresh;
  change.apply(fresh);
  fresh.Run(2);
  std::vector<Rect> expected = fresh.Places();

  Column settled;
  settled.Run(5);
  std::vector<Rect> before = settled.Places();
  change.apply(settled);
  settled.Run(1);
  std::vector<Rect> after = settled.Places();

  ASSERT_EQ(after.size(), expected.size());
  bool moved = false;
  for (std::size_t i = 0; i < after.size(); ++i) {
    SCOPED_TRACE(i == 0 ? std::string("the column") : "row " + std::to_string(i - 1));
    EXPECT_NEAR(after[i].x, expected[i].x, 1e-3f);
    EXPECT_NEAR(after[i].y, expected[i].y, 1e-3f);
    EXPECT_NEAR(after[i].width, expected[i].width, 1e-3f);
    EXPECT_NEAR(after[i].height, expected[i].height, 1e-3f);
    if (i < before.size() && (before[i].y != after[i].y || before[i].height != after[i].height ||
                              before[i].width != after[i].width))
      moved = true;
  }
  EXPECT_TRUE(moved || before.size() != after.size()) << "the case changes nothing the layout places";
}

INSTANTIATE_TEST_SUITE_P(
    Interface, LayoutDueTest,
    ::testing::Values(
        Change{"ARowPrefersAnotherHeight", [](Column& c) { c.middle->preferredHeight = 120; }},
        Change{"ARowIsLeftOutOfTheLayout", [](Column& c) { c.middle->ignoreLayout = true; }},
        Change{"ARowIsHidden", [](Column& c) { c.rows[0]->gameObject().SetActive(false); }},
        Change{"ARowIsAdded",
               [](Column& c) {
                 RectTransform& row = WidgetFactory::CreateRect(c.column->gameObject(), "row 3");
                 row.gameObject().AddComponent<LayoutElement>().preferredHeight = 30;
               }},
        Change{"TheParentPanelNarrows", [](Column& c) { c.panel->anchorMax = {0.25f, 1}; }},
        Change{"TheParentPanelGrowsBySize", [](Column& c) { c.panel->sizeDelta = {200, 0}; }},
        Change{"TheCanvasIsResized", [](Column& c) { c.canvas->referenceResolution = {1280, 720}; }}),
    [](const ::testing::TestParamInfo<Change>& info) { return info.param.name; });

// A rectangle's place is read afresh from its parent as soon as either changes, with no
// frame in between: the rectangles are cached until a change, never for a frame.
TEST(CachedRectangles, FollowTheirParentAtOnce) {
  Column c;
  c.Run(2);
  Rect row = c.rows[2]->canvasRect();
  c.panel->anchoredPosition = {0, -100};
  EXPECT_NEAR(c.rows[2]->canvasRect().y, row.y - 100, 1e-3f);
  c.canvas->referenceResolution = {1920, 2160};
  EXPECT_NEAR(c.rows[2]->canvasRect().y, row.y - 100 + 1080, 1e-3f) << "the column hangs from the canvas's top";
  GameObject& corner = c.engine.CreateGameObject("corner", &c.canvas->gameObject());
  RectTransform& cornerRect = corner.AddComponent<RectTransform>();
  cornerRect.PlaceAt({1, 1}, {0, 0}, {300, 300}, {1, 1});
  c.column->gameObject().transform().SetParent(&corner);
  EXPECT_NEAR(c.column->canvasRect().x, 1920 - 300, 1e-3f) << "moved under another parent";
}

}  // namespace
