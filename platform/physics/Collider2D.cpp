#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

Vector2 Collider2D::AbsScale(Vector3 s) { return {std::fabs(s.x), std::fabs(s.y)}; }

ColliderShape Collider2D::WorldShape() const { return ShapeAt(gameObject().transform().lossyScale()); }

// The position and the scale each walk up the parents: read once for the whole box. Most
// colliders are on root objects, whose own position and scale are read where they lie.
Bounds Collider2D::bounds() const {
  const Transform& t = gameObject().transform();
  if (!t.parent()) return BoundsAt(t.localPosition, t.localScale);
  return BoundsAt(t.position(), t.lossyScale());
}

Bounds Collider2D::BoundsAt(const Vector3& z, const Vector3& s) const {
  Vector2 c{z.x + offset.x * s.x, z.y + offset.y * s.y};
  Vector2 size = ExtentAt(AbsScale(s));
  return Bounds{Vector3(c.x, c.y, z.z), Vector3(size.x, size.y, 0)};
}

void Collider2D::OnEnable() { PhysicsWorld::Of(gameObject().engine()).AddCollider(*this); }

void Collider2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find(gameObject().engine())) world->RemoveCollider(*this);
}

}  // namespace engine
