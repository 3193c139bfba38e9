/*
 * Settles the counts and the cell size first, then places the children row by row from the top
 * left. The fields rows, columns and cellSize are both input and result: a fixed count or an
 * unfitted size is used as set, and the rest is overwritten at each layout.
 */
#include "menu/FlexibleGridLayout.h"

#include <cmath>

namespace MenuAsset {

namespace {
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace

void FlexibleGridLayout::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int n = static_cast<int>(gameObject().transform().children().size());
  if (n == 0) return;

  if (fitType == FitType::Uniform || fitType == FitType::Width || fitType == FitType::Heigth) {
    fitX = true;
    fitY = true;
    int side = CeilToInt(std::sqrt(static_cast<float>(n)));
    rows = side;
    columns = side;
  }
  // The square counts set above are only a start here: 5 children give a side of 3, so Width keeps
  // 3 columns and needs 2 rows, while Uniform stays at 3 by 3.
  if (fitType == FitType::Width || fitType == FitType::FixedColumns) {
    if (columns < 1) return;
    rows = CeilToInt(static_cast<float>(n) / static_cast<float>(columns));
  }
  if (fitType == FitType::Heigth || fitType == FitType::FixedRows) {
    if (rows < 1) return;
    columns = CeilToInt(static_cast<float>(n) / static_cast<float>(rows));
  }
  if (rows < 1 || columns < 1) return;

  engine::ui::RectTransform* rt = rectTransform();
  if (!rt) return;
  engine::Vector2 size = rt->size();
  const float c = static_cast<float>(columns), r = static_cast<float>(rows);
  const float left = static_cast<float>(padding.left), right = static_cast<float>(padding.right);
  const float top = static_cast<float>(padding.top), bottom = static_cast<float>(padding.bottom);
  // Each cell bears an equal share of the gaps and the padding: 340 wide with 3 columns, gaps of
  // 10 and 10 of padding on both sides gives cells of 100.
  if (fitX) cellSize.x = size.x / c - (spacing.x / c) * (c - 1) - left / c - right / c;
  if (fitY) cellSize.y = size.y / r - (spacing.y / r) * (r - 1) - top / r - bottom / r;

  const auto& children = rectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    int row = static_cast<int>(i) / columns;
    int column = static_cast<int>(i) % columns;
    float x = cellSize.x * static_cast<float>(column) + spacing.x * static_cast<float>(column) + left;
    float y = cellSize.y * static_cast<float>(row) + spacing.y * static_cast<float>(row) + top;
    SetChildAlongAxis(*children[i], engine::ui::Axis::Horizontal, x, cellSize.x);
    SetChildAlongAxis(*children[i], engine::ui::Axis::Vertical, y, cellSize.y);
  }
}

}  // namespace MenuAsset
