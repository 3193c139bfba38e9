/*
 * Hands both axes to the shared base code, passing true each time because it gives the stacking
 * direction, not the axis being worked on.
 */
#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Stacks the children from the top down.
class VerticalLayoutGroup : public Behaviour<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayoutInputHorizontal() override {
    // LayoutGroup's own step runs before the measuring and is not repeated vertically.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, true);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, true); }
};

}  // namespace engine::ui
