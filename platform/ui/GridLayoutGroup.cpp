#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

int GridLayoutGroup::ColumnCount() const {
  int n = static_cast<int>(rectChildren().size());
  int count = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount: return count;
    case Constraint::FixedRowCount: return std::max(1, CeilDiv(n, count));
    case Constraint::Flexible: break;
  }
  float width = OwnSize(Axis::Horizontal) - static_cast<float>(padding.horizontal());
  float step = cellSize.x + spacing.x;
  int fit = step > 0 ? static_cast<int>(std::floor((width + spacing.x + 0.001f) / step)) : 1;
  return std::max(1, fit);
}

int GridLayoutGroup::RowCount() const {
  int n = static_cast<int>(rectChildren().size());
  if (constraint == Constraint::FixedRowCount) return std::max(1, constraintCount);
  return CeilDiv(n, ColumnCount());
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(rectChildren().size());
  int columns = constraint == Constraint::Flexible ? static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))))
                                                   : ColumnCount();
  columns = std::max(columns, n > 0 ? 1 : 0);
  float width = static_cast<float>(padding.horizontal()) + cellSize.x * static_cast<float>(columns) +
                spacing.x * static_cast<float>(std::max(0, columns - 1));
  SetLayoutInputForAxis(width, Axis::Horizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int rows = rectChildren().empty() ? 0 : RowCount();
  float height = static_cast<float>(padding.vertical()) + cellSize.y * static_cast<float>(rows) +
                 spacing.y * static_cast<float>(std::max(0, rows - 1));
  SetLayoutInputForAxis(height, Axis::Vertical);
}

void GridLayoutGroup::SetCellsAlongAxis(Axis axis) {
  const auto& children = rectChildren();
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  int columns = ColumnCount();
  int usedColumns = std::min(columns, n);
  int usedRows = CeilDiv(n, columns);
  bool h = axis == Axis::Horizontal;
  float cell = h ? cellSize.x : cellSize.y;
  float gap = h ? spacing.x : spacing.y;
  int used = h ? usedColumns : usedRows;
  float start = GetStartOffset(axis, cell * static_cast<float>(used) + gap * static_cast<float>(used - 1));
  for (int i = 0; i < n; ++i) {
    int index = h ? i % columns : i / columns;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index), cell);
  }
}

}  // namespace engine::ui
