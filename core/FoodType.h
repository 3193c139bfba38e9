#pragma once
#include <cstdint>

// The foods of the feeding minigame.
enum class FoodType : std::int32_t { Shrimp = 0, Beef = 1, Chicken = 2 };
