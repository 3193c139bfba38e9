#pragma once
#include "core/FoodType.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

// The cat's thought bubble and its expressions in the feeding game, as states of one
// animation controller: thinking of a food, eating it, and refusing it.
class FoodDeposit : public engine::Behaviour<FoodDeposit> {
 public:
  engine::Ref<engine::SpriteRenderer> bubbleSpriteRenderer;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::Animator> mAnim;
  engine::SpriteRef chickenSprite, shrimpSprite, beefSprite, happySprite, madSprite;

  void SetFoodSprite(FoodType foodType);
  void SetExpressionSprite(bool isRightFood, FoodType foodType);

  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void Play(const char* state);
};
