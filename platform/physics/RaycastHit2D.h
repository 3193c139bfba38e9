#pragma once
#include "platform/Math.h"

namespace engine {

class Collider2D;
class GameObject;

// The result of a 2D ray cast or point query. Tests as false when nothing was hit. The
// collider pointer is valid until the end of the frame.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;      // where the ray met the collider (the origin when it starts inside)
  Vector2 normal;     // surface normal at `point`; zero when the ray starts inside
  float distance = 0; // from the origin to `point`
  float fraction = 0; // distance / the ray's length

  explicit operator bool() const { return collider != nullptr; }
  GameObject* gameObject() const;
};

}  // namespace engine
