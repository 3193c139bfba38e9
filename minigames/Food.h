#pragma once
#include "core/FoodType.h"
#include "platform/GameObject.h"

// Which food a carried item is.
class Food : public engine::Behaviour<Food> {
 public:
  FoodType foodType = FoodType::Shrimp;
  FoodType GetFoodType() const { return foodType; }
};
