#include "platform/ui/LayoutGroup.h"

#include "platform/ui/LayoutElement.h"

namespace engine::ui {

void LayoutGroup::CalculateLayoutInputHorizontal() {
  rectChildren_.clear();
  for (GameObject* child : gameObject().transform().children()) {
    if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    if (auto* le = child->GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
    rectChildren_.push_back(rt);
  }
}

float LayoutGroup::OwnSize(Axis axis) const {
  RectTransform* rt = rectTransform();
  if (!rt) return 0;
  Vector2 s = rt->size();
  return axis == Axis::Horizontal ? s.x : s.y;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? Edge::Left : Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos) {
  Vector2 s = child.size();
  SetChildAlongAxis(child, axis, pos, axis == Axis::Horizontal ? s.x : s.y);
}

float LayoutGroup::GetAlignmentOnAxis(Axis axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const {
  bool h = axis == Axis::Horizontal;
  float pad = static_cast<float>(h ? padding.horizontal() : padding.vertical());
  float surplus = OwnSize(axis) - (requiredSpaceWithoutPadding + pad);
  return static_cast<float>(h ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::PreferredSizeOf(const RectTransform& child, Axis axis) {
  if (auto* le = child.gameObject().GetComponent<LayoutElement>(); le && le->enabled()) {
    float v = axis == Axis::Horizontal ? le->preferredWidth : le->preferredHeight;
    if (v >= 0) return v;
  }
  if (auto* group = child.gameObject().GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled())
    return group->preferredSize(axis);
  return 0;
}

}  // namespace engine::ui
