#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

// Lays children out in one line (a row or a column) with `spacing` between them.
//
// Along an axis the group controls (childControlWidth / childControlHeight), each child
// gets its preferred size (LayoutElement, or its own group's); with childForceExpand the
// children also share the space left over along the line, and fill the group across it.
// Along an axis it does not control, children keep their size and are only moved.
// Whatever does not fill the group is placed by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

 protected:
  HorizontalOrVerticalLayoutGroup() = default;
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  void CalcAlongAxis(Axis axis, bool isVertical);
  void SetChildrenAlongAxis(Axis axis, bool isVertical);

 private:
  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? childControlWidth : childControlHeight; }
  bool Expands(Axis axis) const { return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight; }
  float ChildSize(const RectTransform& child, Axis axis) const;
};

}  // namespace engine::ui
