/*
 * Scales a rectangle's local size and offset into world units.
 */
#include "platform/physics/BoxCollider2D.h"

namespace engine {

ColliderShape BoxCollider2D::ShapeAt(Vector3 ls) const {
  // A negative scale mirrors the offset, but the size must stay positive.
  return ColliderShape{ColliderShape::Kind::Box, {offset.x * ls.x, offset.y * ls.y}, ExtentAt(AbsScale(ls)), 0,
                       isTrigger};
}

Vector2 BoxCollider2D::ExtentAt(Vector2 s) const { return {size.x * s.x, size.y * s.y}; }

}  // namespace engine
