#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// Where children sit inside a group when they do not fill it.
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Base of the components that place the children of their object. The interface system
// lays every active canvas out before the event system runs and again before drawing, in
// four steps over all the layout components of a canvas:
//   1. CalculateLayoutInputHorizontal, children's groups before their parents' (the base
//      collects rectChildren(); overrides call it first),
//   2. SetLayoutHorizontal, parents first,
//   3. CalculateLayoutInputVertical, children first,
//   4. SetLayoutVertical, parents first.
// A group reports the size it would like through SetLayoutInputForAxis (read by a
// ContentSizeFitter or by a parent group) and places children with SetChildAlongAxis, in
// distances from its own left and top edges. A derived layout may do all of its work in
// one step and leave the others empty.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void CalculateLayoutInputHorizontal();
  virtual void CalculateLayoutInputVertical() {}
  virtual void SetLayoutHorizontal() {}
  virtual void SetLayoutVertical() {}

  // The size the group would like along an axis, from its last input step.
  float preferredWidth() const { return preferred_[0]; }
  float preferredHeight() const { return preferred_[1]; }
  float preferredSize(Axis axis) const { return preferred_[static_cast<int>(axis)]; }

  RectTransform* rectTransform() const { return gameObject().GetComponent<RectTransform>(); }
  // The children being laid out: active, with a RectTransform, not ignoring layout, in
  // sibling order. Collected by CalculateLayoutInputHorizontal; valid during the pass.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& o) : Component(o), padding(o.padding), childAlignment(o.childAlignment) {}

  // The group's own rectangle size along an axis.
  float OwnSize(Axis axis) const;
  void SetLayoutInputForAxis(float preferred, Axis axis) { preferred_[static_cast<int>(axis)] = preferred; }
  // Places a child with its left (horizontal) or top (vertical) edge `pos` from the
  // group's same edge, with `size`, or keeping its current size.
  void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size);
  void SetChildAlongAxis(RectTransform& child, Axis axis, float pos);
  // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
  float GetAlignmentOnAxis(Axis axis) const;
  // Where content of this size (padding not included) starts, from the left or top edge.
  float GetStartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
  // A child's preferred size: its LayoutElement's, else its own group's, else 0.
  static float PreferredSizeOf(const RectTransform& child, Axis axis);

 private:
  std::vector<RectTransform*> rectChildren_;
  float preferred_[2] = {0, 0};
};

}  // namespace engine::ui
