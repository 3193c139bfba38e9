#pragma once
// Showing and hiding the main scene's windows. A window shown while the scene has a panel
// stack goes on top of it, so Esc closes the topmost window first; `onClose` is what Esc
// does instead of simply hiding it (a pop-up that also releases its cat). Hiding a window
// takes it off the stack as well, since the stack drops windows that are no longer active.
#include <functional>

#include "platform/GameObject.h"
#include "platform/ui/PanelStack.h"

inline void ShowWindow(engine::GameObject& window, std::function<void()> onClose = {}) {
  if (auto* stack = engine::ui::PanelStack::current())
    stack->Open(window, std::move(onClose));
  else
    window.SetActive(true);
}

inline void HideWindow(engine::GameObject& window) {
  if (auto* stack = engine::ui::PanelStack::current()) stack->Remove(window);
  window.SetActive(false);
}

inline bool WindowShowing(const engine::GameObject& window) { return window.activeSelf(); }

// Opens one of the windows that cover the room (a board, a list, a page, the tutorial
// text). Whatever showed over the room gives way first: the pop-up and its boxes close and
// the selected cat is released (SelectionManager::GiveWayToWindow).
void OpenRoomWindow(engine::GameObject& window, std::function<void()> onClose = {});
