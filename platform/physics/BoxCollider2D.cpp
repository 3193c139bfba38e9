#include "platform/physics/BoxCollider2D.h"

namespace engine {

ColliderShape BoxCollider2D::ShapeAt(Vector3 ls) const {
  Vector2 s = AbsScale(ls);
  return ColliderShape{ColliderShape::Kind::Box, {offset.x * ls.x, offset.y * ls.y}, {size.x * s.x, size.y * s.y}, 0,
                       isTrigger};
}

}  // namespace engine
