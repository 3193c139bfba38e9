#pragma once
#include "platform/GameObject.h"

namespace engine::ui {

// Where the navigation focus may go. While windows are open on the scene's panel stack it
// stays within the topmost one and what is drawn above it (a dropdown's open list), so the
// arrows and tab never reach the controls a window covers; with none open, anywhere.
class FocusScope {
 public:
  // The topmost open window, or none when no window is open.
  static GameObject* Window();
  static bool Contains(const GameObject& go) { return Contains(go, Window()); }
  // The same against a window already looked up (none: no window open).
  static bool Contains(const GameObject& go, const GameObject* window);
};

}  // namespace engine::ui
