#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine::ui {

// One pointer (the mouse, or one finger) as the event system tracks it across frames.
// Positions are in screen pixels (origin bottom-left); a widget converts them with its
// canvas (Canvas::ScreenToCanvasPoint).
struct PointerEventData {
  static constexpr int kMouse = -1;

  int pointerId = kMouse;      // kMouse, or the touch's finger id
  Vector2 position;
  Vector2 delta;               // movement since the previous frame
  Vector2 pressPosition;       // where the current press began
  Vector2 scrollDelta;         // wheel steps this frame (mouse only)
  bool dragging = false;       // a drag began (beyond the drag threshold, if used)
  bool eligibleForClick = false;
  bool useDragThreshold = true;  // a drag handler may clear it in OnInitializePotentialDrag

  Ref<GameObject> hovered;      // the object under the pointer this frame (topmost graphic)
  Ref<GameObject> pointerEnter; // the object that last received pointer-enter
  Ref<GameObject> pointerPress; // the object that received pointer-down (or will get the click)
  Ref<GameObject> pointerDrag;  // the object that receives drag events for this press
};

enum class MoveDirection { Left, Up, Right, Down };

}  // namespace engine::ui
