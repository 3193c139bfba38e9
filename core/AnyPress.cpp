/*
 * Polls the current frame's input for a new press, trying mouse buttons 0 to 2 before the touches.
 */
#include "core/AnyPress.h"

#include "platform/Engine.h"
#include "platform/Input.h"

bool PointerPressThisFrame() {
  engine::Input& in = engine::Engine::Current().input();
  if (in.MouseDown(0) || in.MouseDown(1) || in.MouseDown(2)) return true;
  for (const engine::Touch& touch : in.Touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return false;
}
