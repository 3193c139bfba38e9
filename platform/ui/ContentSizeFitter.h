#pragma once
#include "platform/GameObject.h"

namespace engine::ui {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object to the preferred size of the layout group on the same object (a list's
// content grows with its items). Runs in the layout pass before that group places children.
class ContentSizeFitter : public Behaviour<ContentSizeFitter> {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutHorizontal();
  void SetLayoutVertical();
};

}  // namespace engine::ui
