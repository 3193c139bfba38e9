/*
 * Turns a press of the confirm action into a press on the circle with the least time left, and
 * does nothing when there is none.
 */
#include "minigames/CirclePresser.h"

#include "minigames/TargetCircleScript.h"
#include "platform/Engine.h"
#include "platform/input/InputAction.h"

TargetCircleScript* CirclePresser::ClosingFirst() {
  TargetCircleScript* first = nullptr;
  for (TargetCircleScript* circle : engine::Engine::Current().FindObjectsOfType<TargetCircleScript>()) {
    if (circle->gameObject().IsDestroyed()) continue;
    // The strict comparison keeps the first circle found when timers are equal.
    if (!first || circle->timer < first->timer) first = circle;  // the time it has left
  }
  return first;
}

void CirclePresser::Update() {
  if (!confirm || !confirm->WasPressedThisFrame()) return;
  if (TargetCircleScript* circle = ClosingFirst()) circle->OnMouseDown();
}
