/*
 * Decides whether an object lies within reach of the focus, given the topmost window of the
 * current panel stack.
 */
#include "platform/ui/FocusScope.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/PanelStack.h"

namespace engine::ui {

namespace {
// The canvas that draws an object: its own or its nearest ancestor's.
const Canvas* DrawingCanvas(const GameObject& go) {
  for (const GameObject* g = &go; g; g = g->transform().parent())
    if (const auto* canvas = g->GetComponent<Canvas>()) return canvas;
  return nullptr;
}
}  // namespace

GameObject* FocusScope::Window() {
  PanelStack* stack = PanelStack::current();
  return stack ? stack->Topmost() : nullptr;
}

bool FocusScope::Contains(const GameObject& go, const GameObject* window) {
  if (!window) return true;
  if (go.transform().IsWithin(*window)) return true;
  const Canvas* own = DrawingCanvas(go);
  const Canvas* windows = DrawingCanvas(*window);
  // Outside the window, only a canvas sorted strictly higher passes: 10 against the window's 5
  // does, 5 against 5 does not.
  return own && windows && own != windows && own->sortingOrder > windows->sortingOrder;
}

}  // namespace engine::ui
