#pragma once
#include "platform/GameObject.h"

namespace engine {

enum class RigidbodyType2D {
  Dynamic,    // moved by the physics step; the object's position follows the body
  Kinematic,  // moved by game code through the object's position; collides with nothing
  Static,     // does not move
};

// Makes its object's colliders a moving body. Without one, colliders form a static body.
// Objects that game code carries around (dragged items) should use Kinematic: Box2D-style
// static-static pairs never touch, and a trigger contact needs a Rigidbody2D on one side.
class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  // Multiplies the world's gravity. 0 by default: the game is seen from above.
  float gravityScale = 0;
  // World units per second. Written to the body before each step and read back after it.
  Vector2 velocity;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
