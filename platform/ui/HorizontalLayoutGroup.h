#pragma once
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

// Lines the children up from left to right.
class HorizontalLayoutGroup : public Behaviour<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayoutInputHorizontal() override {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(Axis::Horizontal, false);
  }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(Axis::Vertical, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(Axis::Horizontal, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(Axis::Vertical, false); }
};

}  // namespace engine::ui
