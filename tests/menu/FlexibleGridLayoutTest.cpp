// The flexible grid: counts from the number of children, cells that fill the rectangle,
// and children placed row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "menu/FlexibleGridLayout.h"
#include "platform/Engine.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetFactory.h"

using namespace engine;
using namespace engine::ui;
using MenuAsset::FlexibleGridLayout;
using FitType = FlexibleGridLayout::FitType;

namespace {

struct Cell {
  float x, y, width, height;  // from the grid's left and top edges
};

struct GridCase {
  std::string name;
  FitType fit;
  int children;
  int hidden = 0;  // the last children, inactive
  int rows = 0, columns = 0;  // authored
  Vector2 size{300, 300};
  Vector2 spacing{0, 0};
  Vector2 cellSize{0, 0};  // authored
  int expectRows, expectColumns;
  std::vector<Cell> expectCells;  // the first cells placed, in order
  Vector2 expectCellSize;
  bool placesNothing = false;  // every child keeps its own rectangle
};

class FlexibleGridTable : public ::testing::TestWithParam<GridCase> {};

TEST_P(FlexibleGridTable, CountsCellsAndPlaces) {
  const GridCase& c = GetParam();
  Engine e;
  HeadlessBackend backend;
  FlexibleGridLayout* grid = nullptr;
  std::vector<RectTransform*> kids;
  e.RegisterScene(0, "grid", [&](Engine& world) {
    Canvas& canvas = WidgetFactory::CreateCanvas(world);
    RectTransform& rect = WidgetFactory::CreateRect(canvas.gameObject(), "Grid");
    rect.PlaceAt({0, 1}, {0, 0}, c.size, {0, 1});
    grid = &rect.gameObject().AddComponent<FlexibleGridLayout>();
    grid->fitType = c.fit;
    grid->rows = c.rows;
    grid->columns = c.columns;
    grid->spacing = c.spacing;
    grid->cellSize = c.cellSize;
    for (int i = 0; i < c.children; ++i) {
      RectTransform& kid = WidgetFactory::CreateRect(rect.gameObject(), "Child" + std::to_string(i));
      kid.sizeDelta = {7, 7};
      if (i >= c.children - c.hidden) kid.gameObject().SetActive(false);
      kids.push_back(&kid);
    }
  });
  e.LoadSceneNow(0);
  backend.RunFrames(e, 1);

  EXPECT_EQ(grid->rows, c.expectRows);
  EXPECT_EQ(grid->columns, c.expectColumns);
  EXPECT_FLOAT_EQ(grid->cellSize.x, c.expectCellSize.x);
  EXPECT_FLOAT_EQ(grid->cellSize.y, c.expectCellSize.y);
  Rect gridRect = grid->gameObject().GetComponent<RectTransform>()->canvasRect();
  if (c.placesNothing)
    for (RectTransform* kid : kids) {
      Rect r = kid->canvasRect();
      EXPECT_FLOAT_EQ(r.width, 7);
      EXPECT_FLOAT_EQ(r.height, 7);
      EXPECT_FLOAT_EQ(r.x, gridRect.x + gridRect.width / 2 - 3.5f) << "still centred where it was made";
    }
  for (std::size_t i = 0; i < c.expectCells.size(); ++i) {
    SCOPED_TRACE("child " + std::to_string(i));
    Rect r = kids[i]->canvasRect();
    EXPECT_NEAR(r.x - gridRect.x, c.expectCells[i].x, 0.01f);
    EXPECT_NEAR(gridRect.y + gridRect.height - (r.y + r.height), c.expectCells[i].y, 0.01f);
    EXPECT_NEAR(r.width, c.expectCells[i].width, 0.01f);
    EXPECT_NEAR(r.height, c.expectCells[i].height, 0.01f);
  }
}

const float kThird = 100.0f;
INSTANTIATE_TEST_SUITE_P(
    Grid, FlexibleGridTable,
    ::testing::Values(
        // 5 children: a 3 x 3 square; rows of 3 and 2, the third row empty, cells sized for three rows.
        GridCase{"Uniform5", FitType::Uniform, 5, 0, 0, 0, {300, 300}, {0, 0}, {0, 0}, 3, 3,
                 {{0, 0, kThird, kThird}, {100, 0, kThird, kThird}, {200, 0, kThird, kThird}, {0, 100, kThird, kThird},
                  {100, 100, kThird, kThird}},
                 {kThird, kThird}},
        GridCase{"Width5", FitType::Width, 5, 0, 0, 0, {300, 200}, {0, 0}, {0, 0}, 2, 3,
                 {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}, {0, 100, 100, 100}}, {100, 100}},
        GridCase{"Heigth5", FitType::Heigth, 5, 0, 0, 0, {200, 300}, {0, 0}, {0, 0}, 3, 2,
                 {{0, 0, 100, 100}, {100, 0, 100, 100}, {0, 100, 100, 100}}, {100, 100}},
        // A fixed grid keeps the authored cell size.
        GridCase{"FixedColumns4With9", FitType::FixedColumns, 9, 0, 0, 4, {600, 600}, {10, 5}, {50, 40}, 3, 4,
                 {{0, 0, 50, 40}, {60, 0, 50, 40}, {120, 0, 50, 40}, {180, 0, 50, 40}, {0, 45, 50, 40}}, {50, 40}},
        GridCase{"FixedRows2With5", FitType::FixedRows, 5, 0, 2, 0, {600, 600}, {0, 0}, {30, 20}, 2, 3,
                 {{0, 0, 30, 20}, {30, 0, 30, 20}, {60, 0, 30, 20}, {0, 20, 30, 20}}, {30, 20}},
        // 300 wide, no padding, 15 between columns: 3 columns of 90 at x 0, 105 and 210.
        GridCase{"Uniform9In300WithSpacing15", FitType::Uniform, 9, 0, 0, 0, {300, 300}, {15, 0}, {0, 0}, 3, 3,
                 {{0, 0, 90, 100}, {105, 0, 90, 100}, {210, 0, 90, 100}}, {90, 100}},
        // Hidden children count towards the counts but are not placed.
        GridCase{"HiddenChildrenCount", FitType::Uniform, 5, 2, 0, 0, {300, 300}, {0, 0}, {0, 0}, 3, 3,
                 {{0, 0, kThird, kThird}, {100, 0, kThird, kThird}, {200, 0, kThird, kThird}}, {kThird, kThird}},
        // No children, or a fixed count below 1: nothing is computed or placed.
        GridCase{"EmptyUniform", FitType::Uniform, 0, 0, 0, 0, {300, 300}, {0, 0}, {0, 0}, 0, 0, {}, {0, 0}, true},
        GridCase{"FixedColumnsZero", FitType::FixedColumns, 4, 0, 0, 0, {300, 300}, {0, 0}, {25, 25}, 0, 0, {},
                 {25, 25}, true},
        GridCase{"FixedRowsNegative", FitType::FixedRows, 4, 0, -2, 0, {300, 300}, {0, 0}, {25, 25}, -2, 0, {},
                 {25, 25}, true}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return info.param.name; });

}  // namespace
