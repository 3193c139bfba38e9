#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

class Draggable;

// The scene's one pointer driver for carried items: each frame it reads the mouse or the
// first finger, picks up the Draggable under a held pointer, keeps the carried item's centre
// on the pointer and drops it on release.
class DragController : public engine::Behaviour<DragController> {
 public:
  bool isDragActive = false;
  engine::Vector2 screenPos;  // pointer in screen pixels, from the last frame it was present
  engine::Vector3 worldPos;
  engine::Ref<Draggable> currentDragged;  // kept after the drop

  static DragController* Instance() { return _instance.get(); }
  Draggable* CurrentDragged() const { return currentDragged.get(); }

  void Awake() override;
  void Update() override;

 private:
  void InitDrag() { UpdateDragStatus(true); }
  void Drop() { UpdateDragStatus(false); }
  void Drag();
  void UpdateDragStatus(bool isDragging);
  bool ReleasedThisFrame() const;
  bool ReadPointer(engine::Vector2& pointer) const;

  static inline engine::Ref<DragController> _instance;
};
