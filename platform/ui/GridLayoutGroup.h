#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Places the children in cells of `cellSize`, filling each row from left to right and the
// rows from the top down, with `spacing` between cells. The column count comes from the
// constraint: as many as fit the width (Flexible), or fixed columns, or fixed rows (the
// columns then follow from the child count). The block of cells is placed by childAlignment.
class GridLayoutGroup : public Behaviour<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // The columns and rows the current children take.
  int ColumnCount() const;
  int RowCount() const;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(Axis::Horizontal); }
  void SetLayoutVertical() override { SetCellsAlongAxis(Axis::Vertical); }

 private:
  void SetCellsAlongAxis(Axis axis);
};

}  // namespace engine::ui
