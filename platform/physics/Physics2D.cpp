/*
 * Forwards static calls to the physics world of the current engine, or of a given one through
 * World. The world is created on first use, even by a getter. Raycasts and point queries sync
 * moved objects themselves, so they need no SyncTransforms call first.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& Current() { return PhysicsWorld::Of(Engine::Current()); }
}  // namespace

PhysicsWorld& Physics2D::World(Engine& engine) { return PhysicsWorld::Of(engine); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return Current().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  std::vector<Collider2D*> all = Current().OverlapPointAll(point, layerMask);
  // The list comes sorted with the topmost collider first, so the front one wins.
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return Current().OverlapPointAll(point, layerMask);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { Current().IgnoreLayerCollision(a, b, ignore); }
// A layer outside 0..31 reads as not ignored, and setting one changes nothing.
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return Current().GetIgnoreLayerCollision(a, b); }
Vector2 Physics2D::gravity() { return Current().gravity(); }
void Physics2D::SetGravity(Vector2 g) { Current().SetGravity(g); }
void Physics2D::SyncTransforms() { Current().SyncTransforms(); }

}  // namespace engine
