/*
 * Both hooks pass the physics world the whole object; disabling uses Find, so without a world it
 * does nothing.
 */
#include "platform/physics/Rigidbody2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld::Of(gameObject().engine()).RigidbodyChanged(gameObject()); }

void Rigidbody2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find(gameObject().engine())) world->RigidbodyChanged(gameObject());
}

}  // namespace engine
