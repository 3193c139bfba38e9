#pragma once
#include "platform/Math.h"

namespace engine {

// An axis-aligned box in world units, as a collider's bounding box.
struct Bounds {
  Vector3 center;
  Vector3 size;

  Vector3 extents() const { return size * 0.5f; }
  Vector3 min() const { return center - extents(); }
  Vector3 max() const { return center + extents(); }
  bool Contains(Vector2 p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
  }
};

}  // namespace engine
