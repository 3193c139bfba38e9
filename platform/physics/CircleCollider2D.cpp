/*
 * Scales a circle by one factor, so uneven scaling leaves it round.
 */
#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::ShapeAt(Vector3 ls) const {
  return ColliderShape{ColliderShape::Kind::Circle, {offset.x * ls.x, offset.y * ls.y}, {}, ScaledRadius(AbsScale(ls)),
                       isTrigger};
}

Vector2 CircleCollider2D::ExtentAt(Vector2 s) const {
  const float r = ScaledRadius(s);
  return {r * 2, r * 2};
}

// Radius 0.5 at scale (2, 3) gives 1.5, so ExtentAt returns 3 by 3.
float CircleCollider2D::ScaledRadius(Vector2 s) const { return radius * std::fmax(s.x, s.y); }

}  // namespace engine
