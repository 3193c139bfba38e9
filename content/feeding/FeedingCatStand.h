#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Animator;
}

// Seats a copy of the selected cat on the cushion of the feeding scene and lets its face
// follow the thought bubble: attentive while it thinks, happy while it eats, cross while it
// refuses a food. With no cat selected the cushion stays empty: no thought bubble, and the
// drop target is off, so every food goes back to its plate.
class FeedingCatStand : public engine::Behaviour<FeedingCatStand> {
 public:
  engine::Ref<engine::Animator> bubble;
  engine::Ref<engine::GameObject> dropTarget;
  engine::Vector3 feet;
  float scale = 2;
  engine::Ref<engine::GameObject> cat;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void ShowMood(bool happy, bool angry);
  std::string shownState_;
};
