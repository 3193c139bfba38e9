#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

float HorizontalOrVerticalLayoutGroup::ChildSize(const RectTransform& child, Axis axis) const {
  if (Controls(axis)) return PreferredSizeOf(child, axis);
  Vector2 s = child.size();
  return axis == Axis::Horizontal ? s.x : s.y;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(Axis axis, bool isVertical) {
  bool alongLine = (axis == Axis::Vertical) == isVertical;
  float pad = static_cast<float>(axis == Axis::Horizontal ? padding.horizontal() : padding.vertical());
  float total = 0;
  const auto& children = rectChildren();
  for (std::size_t i = 0; i < children.size(); ++i) {
    float s = ChildSize(*children[i], axis);
    if (alongLine)
      total += s + (i > 0 ? spacing : 0);
    else
      total = std::max(total, s);
  }
  SetLayoutInputForAxis(total + pad, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, bool isVertical) {
  bool alongLine = (axis == Axis::Vertical) == isVertical;
  bool control = Controls(axis);
  bool expand = control && Expands(axis);
  float pad = static_cast<float>(axis == Axis::Horizontal ? padding.horizontal() : padding.vertical());
  float inner = OwnSize(axis) - pad;
  const auto& children = rectChildren();

  if (!alongLine) {
    for (RectTransform* child : children) {
      float s = expand ? inner : ChildSize(*child, axis);
      float start = GetStartOffset(axis, s);
      if (control)
        SetChildAlongAxis(*child, axis, start, s);
      else
        SetChildAlongAxis(*child, axis, start);
    }
    return;
  }

  std::vector<float> sizes;
  float used = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    sizes.push_back(ChildSize(*children[i], axis));
    used += sizes.back() + (i > 0 ? spacing : 0);
  }
  if (expand && !children.empty() && used < inner) {
    float extra = (inner - used) / static_cast<float>(children.size());
    for (float& s : sizes) s += extra;
    used = inner;
  }
  float pos = GetStartOffset(axis, used);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (control)
      SetChildAlongAxis(*children[i], axis, pos, sizes[i]);
    else
      SetChildAlongAxis(*children[i], axis, pos);
    pos += sizes[i] + spacing;
  }
}

}  // namespace engine::ui
