#pragma once
#include "platform/Math.h"
#include "platform/ui/LayoutGroup.h"

namespace MenuAsset {

// A grid of equal cells for the children of its object. The fit type picks the counts of
// rows and columns from the number of children (every child counts, shown or hidden; only
// the shown ones are placed); under Uniform, Width and Heigth the cells are sized so that
// cells, gaps and padding fill the grid's rectangle. All the work happens in the layout's
// horizontal input step.
//
// A grid with no children, or a fixed count below 1, places nothing (there is no cell
// size to divide out).
class FlexibleGridLayout : public engine::Behaviour<FlexibleGridLayout, engine::ui::LayoutGroup> {
 public:
  enum class FitType { Uniform = 0, Width = 1, Heigth = 2, FixedRows = 3, FixedColumns = 4 };

  FitType fitType = FitType::Uniform;
  int rows = 0;
  int columns = 0;
  engine::Vector2 spacing;
  engine::Vector2 cellSize;
  bool fitX = false;
  bool fitY = false;

  void CalculateLayoutInputHorizontal() override;
};

}  // namespace MenuAsset
