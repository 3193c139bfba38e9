#pragma once
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Collider2D;
}

// An item the player can carry (a food). It remembers where it stood when the scene began,
// is on the dragging layer while carried, glides toward a destination on physics ticks and,
// when it meets the drop target, asks the feeding game whether it was the wanted food.
// While it moves (carried or gliding) its sprites draw `carriedOrderLift` sorting orders
// above their own, so it passes over the items that rest.
class Draggable : public engine::Behaviour<Draggable> {
 public:
  float movementTime = 15;  // per physics step: the fraction of the way left covered per tick
  std::string validDropTagName = "ValidDrop";
  int carriedOrderLift = 10;
  engine::Ref<engine::Collider2D> collider;
  engine::Vector3 returnPosition;
  std::optional<engine::Vector3> movementDestination;
  bool _isDragging = false;

  bool IsDragging() const { return _isDragging; }
  void SetDragging(bool val) { _isDragging = val; }
  // Puts this object and every object below it on `layer`.
  void SetLayer(int layer);

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void Contact(engine::Collider2D& other);
  // Lifts the sprites while the item moves and puts them back at their own orders once it rests.
  void UpdateDrawLift();
  bool lifted_ = false;
};
