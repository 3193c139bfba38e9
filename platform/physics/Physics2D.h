#pragma once
#include <limits>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class PhysicsWorld;

// Game-facing 2D physics queries and settings, on the current engine's world.
//
// Point queries: a ray with a zero direction or a zero length is a point query and hits the
// collider containing the point. When several colliders contain a point, the topmost wins:
// the one whose object has the smallest z (nearest the camera), and among equal z the one
// registered last (enabled most recently). A longer ray that starts inside a collider hits
// it at distance 0 by the same rule; otherwise it hits the nearest collider along the ray.
// Triggers are hit like solid colliders.
struct Physics2D {
  static constexpr int IgnoreRaycastLayer = 2;
  static constexpr int AllLayers = LayerMask::Everything;
  // Every layer but "Ignore Raycast".
  static constexpr int DefaultRaycastLayers = ~LayerMask::MaskOf(IgnoreRaycastLayer);

  static PhysicsWorld& World(Engine& engine);

  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);

  // The layer collision matrix: ignored pairs make neither collisions nor trigger contacts.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);

  static void SetLayerName(int layer, const std::string& name) { LayerMask::SetLayerName(layer, name); }
  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  // Pushes objects moved since the last physics tick to their bodies.
  static void SyncTransforms();
};

}  // namespace engine
