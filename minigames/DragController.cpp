/*
 * Each frame handles one stage of a drag: release, movement or pick-up. Picking up and dropping
 * both go through UpdateDragStatus, which keeps the controller's flag, the item's flag and its
 * layer in step.
 */
#include "minigames/DragController.h"

#include "core/Layer.h"
#include "minigames/Draggable.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

using engine::Input;

void DragController::Awake() {
  // A second controller removes its own object and leaves the first as the instance.
  if (_instance && _instance.get() != this) {
    engine::Engine::Current().Destroy(gameObject());
    return;
  }
  _instance = this;
}

bool DragController::ReleasedThisFrame() const {
  if (Input::GetMouseButtonUp(0)) return true;
  // With two fingers down, lifting one does not end the drag; a cancelled touch never does.
  return Input::touchCount() == 1 && Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

bool DragController::ReadPointer(engine::Vector2& pointer) const {
  // The mouse takes precedence over a touch.
  if (Input::GetMouseButton(0)) {
    pointer = Input::mousePosition().xy();
    return true;
  }
  if (Input::touchCount() > 0) {
    pointer = Input::GetTouch(0).position;
    return true;
  }
  return false;
}

void DragController::Update() {
  // Release comes before the pointer is read: once the button is up there may be no pointer, and
  // the early return below would leave the drag active.
  if (isDragActive && ReleasedThisFrame()) {
    Drop();
    return;
  }
  engine::Vector2 pointer;
  if (!ReadPointer(pointer)) return;
  screenPos = pointer;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  worldPos = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
  if (isDragActive) {
    Drag();
    return;
  }
  // A ray of no length tests just the point under the pointer. A held button is enough, so sliding
  // onto an item also picks it up.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast(worldPos.xy(), {0, 0});
  if (!hit.collider) return;
  Draggable* item = hit.collider->gameObject().GetComponent<Draggable>();
  if (!item) return;
  // Set before InitDrag, which marks and moves to the dragging layer whatever currentDragged
  // holds.
  currentDragged = item;
  InitDrag();
}

void DragController::Drag() {
  if (Draggable* item = currentDragged.get()) item->gameObject().transform().SetPosition({worldPos.x, worldPos.y, 0});
}

void DragController::UpdateDragStatus(bool isDragging) {
  // Cleared even if the item is gone, so a drop still ends the drag.
  isDragActive = isDragging;
  Draggable* item = currentDragged.get();
  if (!item) return;
  item->_isDragging = isDragging;
  item->SetLayer(Layer::ForDragging(isDragging));
}
