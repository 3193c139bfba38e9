#pragma once
#include "platform/Math.h"
#include "platform/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

// The fade of a full-screen sprite to opaque black that the scene changes share. Begin takes
// the sprite and remembers its colour as the start; then, once per frame, the owner asks
// IsBlack() (the colour set one frame earlier) and, while it is not, calls Apply with its
// fade value, which colours the sprite start + (black - start) × clamp(t, 0, 1).
//
// With no blackout object, or one without a sprite renderer, there is nothing to darken and
// the fade counts as done at once.
class BlackoutFade {
 public:
  void Begin(engine::GameObject* blackout);
  bool IsBlack() const;
  void Apply(float tVal);
  // One frame of the fade: true once the sprite is black; otherwise it applies `tVal` and
  // the owner waits a frame before asking again.
  bool Advance(float tVal);

  static bool IsOpaqueBlack(engine::Color c);  // within the engine's colour tolerance

 private:
  engine::Ref<engine::SpriteRenderer> renderer_;
  engine::Color start_;
};
