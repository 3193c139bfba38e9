#include "platform/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

ColliderShape CircleCollider2D::ShapeAt(Vector3 ls) const {
  Vector2 s = AbsScale(ls);
  return ColliderShape{ColliderShape::Kind::Circle, {offset.x * ls.x, offset.y * ls.y}, {}, radius * std::fmax(s.x, s.y),
                       isTrigger};
}

}  // namespace engine
