/*
 * Builds an animation state name from a mood prefix and a food suffix, then plays it if an
 * animator is set. Beef uses the suffix "meat", so the right food gives "food_eat_meat" and the
 * wrong one "food_wrong_meat".
 */
#include "minigames/FoodDeposit.h"

#include <string>

#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// The animation-state suffix of each food.
const char* StateSuffix(FoodType foodType) {
  switch (foodType) {
    case FoodType::Shrimp: return "shrimp";
    case FoodType::Beef: return "meat";
    case FoodType::Chicken: return "chicken";
  }
  // For a value outside the cases, both callers skip Play and the current animation stays.
  return nullptr;
}
}  // namespace

void FoodDeposit::Play(const char* state) {
  if (engine::Animator* animator = mAnimator.get()) animator->Play(state);
}

void FoodDeposit::SetFoodSprite(FoodType foodType) {
  if (const char* suffix = StateSuffix(foodType)) Play((std::string("food_think_") + suffix).c_str());
}

void FoodDeposit::SetExpressionSprite(bool isRightFood, FoodType foodType) {
  if (const char* suffix = StateSuffix(foodType))
    Play((std::string(isRightFood ? "food_eat_" : "food_wrong_") + suffix).c_str());
}

void FoodDeposit::VisitRefs(engine::RefVisitor& v) {
  v(bubbleSpriteRenderer);
  v(mAnimator);
  v(mAnim);
}
