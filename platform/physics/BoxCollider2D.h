#pragma once
#include "platform/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` (local units, scaled by the object's scale) centred at `offset`.
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
 public:
  Vector2 size{1, 1};
  ColliderShape ShapeAt(Vector3 lossyScale) const override;
  Vector2 ExtentAt(Vector2 absScale) const override;
};

}  // namespace engine
