#pragma once
#include "platform/GameObject.h"

namespace engine::ui {

// Tells the layout group above an object how to treat it: leave it out, or the size it
// prefers (negative: no preference, which counts as 0 where a group sizes its children).
class LayoutElement : public Behaviour<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
};

}  // namespace engine::ui
