#pragma once
#include "platform/GameObject.h"
#include "platform/ui/TrackedField.h"

namespace engine::ui {

// Tells the layout group above an object how to treat it: leave it out, or the size it
// prefers (negative: no preference, which counts as 0 where a group sizes its children).
// A write that changes a value makes the canvas lay out again.
class LayoutElement : public Behaviour<LayoutElement> {
 public:
  TrackedField<LayoutElement, bool> ignoreLayout{this, false};
  TrackedField<LayoutElement, float> preferredWidth{this, -1};
  TrackedField<LayoutElement, float> preferredHeight{this, -1};

  LayoutElement() = default;
  LayoutElement(const LayoutElement& o)
      : Behaviour(o),
        ignoreLayout(this, o.ignoreLayout),
        preferredWidth(this, o.preferredWidth),
        preferredHeight(this, o.preferredHeight) {}

  // Called by the fields when a write changed one.
  void FieldChanged();
};

}  // namespace engine::ui
