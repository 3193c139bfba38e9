#pragma once
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/input/InputActionReference.h"

class Draggable;

// The feeding game by keyboard or controller: left and right (up and down, Tab and Shift+Tab
// too) pick a food on the counter, shown by a ring under it; confirm carries the picked food to the cat as a
// hand would and lets go of it there, so the cat takes or refuses it exactly as a dropped
// food. Like a focus frame, the ring shows from the first key on, and that first key only
// shows it. It acts only while the pointer's drag input does (not while the cat eats or
// sulks, nor once the game ends).
class FoodPicker : public engine::Behaviour<FoodPicker> {
 public:
  engine::input::InputActionReference previous, next, up, down, confirm;
  std::vector<engine::Ref<Draggable>> foods;  // on the counter, left to right
  engine::Ref<engine::GameObject> dropTarget;
  engine::Ref<engine::GameObject> ring;        // shown under the picked food
  engine::Vector3 ringOffset{0, -0.55f, 0};
  float carrySeconds = 0.4f;                   // from the counter to the cat

  int picked() const { return picked_; }
  bool carrying() const { return static_cast<bool>(carried_); }

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  bool DragInputOpen() const;
  void Step(int by);
  void Carry();
  void ShowRing();

  int picked_ = 0;
  bool shown_ = false;
  engine::Ref<Draggable> carried_;
  engine::Vector3 carryFrom_;
  float carried_seconds_ = 0;
};
