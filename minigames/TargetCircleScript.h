#pragma once
#include "platform/GameObject.h"

namespace engine {
class SpriteRenderer;
}

// A petting target: its ring closes over totalTime seconds. Pressed in time it tells its
// owner it was clicked, otherwise that it expired; either way it then goes.
class TargetCircleScript : public engine::Behaviour<TargetCircleScript> {
 public:
  float totalTime = 2;  // "Time it takes to disappear." (at least 0.1)
  float timer = 0;
  engine::Ref<engine::SpriteRenderer> mRenderer;

  void setOwner(engine::GameObject& owner) { _owner = owner; }

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void VisitRefs(engine::RefVisitor& v) override;

  static inline const char* const kArcParameter = "_Arc1";

 private:
  void TimedOut();

  engine::Ref<engine::GameObject> _owner;
};
