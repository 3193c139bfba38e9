#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A circle of `radius` (local units, scaled by the larger of the object's x and y scale)
// centred at `offset`.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
  ColliderShape ShapeAt(Vector3 lossyScale) const override;
  Vector2 ExtentAt(Vector2 absScale) const override;

 private:
  float ScaledRadius(Vector2 absScale) const;
};

}  // namespace engine
