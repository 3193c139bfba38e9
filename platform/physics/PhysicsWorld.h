#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The 2D physics of one engine, on Box2D: one body per scene object that has colliders or
// a Rigidbody2D. Created on first use and owned by the engine.
//
// Each physics tick (after the components' FixedUpdate): the objects' positions, layers,
// body types and collider shapes are written to the bodies, the world steps, moving bodies
// write their positions back, and then, outside the step, trigger contacts that began or
// ended are sent to the components of both objects (OnTriggerEnter2D / OnTriggerExit2D).
// A contact with a collider that was destroyed ends without a call.
//
// Once per frame, before the frame ticks: a press of mouse button 0, or else a touch that
// began, that is not over an interface element calls OnMouseDown on the components of the
// object whose collider is topmost under the pointer (main camera, default ray-cast layers).
class PhysicsWorld : public FrameSystem {
 public:
  static PhysicsWorld& Of(Engine& engine);
  static PhysicsWorld* Find(const Engine& engine);

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vector2 gravity() const;
  void SetGravity(Vector2 g);

  // --- queries (see Physics2D for the rules) ---
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask);
  // Colliders containing the point on the masked layers, topmost first.
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask);

  // --- layer collision matrix ---
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool LayersCollide(int layerA, int layerB) const { return !GetIgnoreLayerCollision(layerA, layerB); }

  // --- called by the components ---
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RigidbodyChanged(GameObject& object);
  // Writes the objects' positions, body types, layers and shapes to the bodies. Queries do
  // this first, so they see objects moved since the last physics tick.
  void SyncTransforms();
  std::size_t BodyCount() const;

  // --- frame hooks ---
  void FixedStep(Engine& engine, float dt) override;
  void BeforeUpdate(Engine& engine) override;
  void ObjectDestroyed(Engine& engine, GameObject& object) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
