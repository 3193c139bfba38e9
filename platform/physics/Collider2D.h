#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/physics/Bounds.h"

namespace engine {

class PhysicsWorld;

// The shape of a collider in world units, after the object's scale: what the physics world
// builds a fixture from, and what it compares to notice a changed shape.
struct ColliderShape {
  enum class Kind { Box, Circle } kind = Kind::Box;
  Vector2 offset;   // centre relative to the object's position
  Vector2 size;     // Box: full width and height
  float radius = 0; // Circle
  bool isTrigger = false;
  bool operator==(const ColliderShape&) const = default;
};

// A 2D collision shape following its object's position and scale. An object with colliders
// but no Rigidbody2D is a static body. A trigger reports contacts (OnTriggerEnter2D and
// OnTriggerExit2D on the components of both objects) instead of colliding; a trigger
// contact needs a Rigidbody2D, of any body type, on at least one of the two objects.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;

  // The world-space bounding box of the shape, from the object's current position.
  Bounds bounds() const;
  // The shape in world units, with the object's scale applied.
  ColliderShape WorldShape() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D() = default;
  Collider2D(const Collider2D& o) : Component(o), isTrigger(o.isTrigger), offset(o.offset) {}
  // The shape at the object's lossy scale, worked out once by the caller.
  virtual ColliderShape ShapeAt(Vector3 lossyScale) const = 0;
  // The width and height of the shape's bounding box at the object's absolute scale: all of
  // the shape that bounds() needs, without building the whole shape.
  virtual Vector2 ExtentAt(Vector2 absScale) const = 0;
  static Vector2 AbsScale(Vector3 lossyScale);
  // The box at world position `z` and lossy scale `s`.
  Bounds BoundsAt(const Vector3& z, const Vector3& s) const;

 private:
  friend class PhysicsWorld;
  void* fixture_ = nullptr;         // the physics world's fixture while registered
  ColliderShape builtShape_;        // the shape the fixture was built from
  std::uint64_t addedOrder_ = 0;    // larger: registered later
};

}  // namespace engine
