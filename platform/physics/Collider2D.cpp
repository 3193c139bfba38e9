#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Vector2 Collider2D::AbsScale() const {
  Vector3 s = gameObject().transform().lossyScale();
  return {std::fabs(s.x), std::fabs(s.y)};
}

Vector2 Collider2D::WorldCenter() const {
  Vector3 p = gameObject().transform().position();
  Vector3 s = gameObject().transform().lossyScale();
  return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

Bounds Collider2D::bounds() const {
  ColliderShape shape = WorldShape();
  Vector3 z = gameObject().transform().position();
  Vector2 c = WorldCenter();
  Vector2 size = shape.kind == ColliderShape::Kind::Box ? shape.size : Vector2{shape.radius * 2, shape.radius * 2};
  return Bounds{Vector3(c.x, c.y, z.z), Vector3(size.x, size.y, 0)};
}

void Collider2D::OnEnable() { PhysicsWorld::Of(gameObject().engine()).AddCollider(*this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find(gameObject().engine())) world->RemoveCollider(*this);
}

}  // namespace engine
