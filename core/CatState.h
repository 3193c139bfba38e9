#pragma once
#include <cstdint>

// The behaviour states of a roaming cat. COUNT is not a state: it is the number of states,
// from which the next state is drawn.
enum class CatState : std::int32_t { idle = 0, walk = 1, pose1 = 2, pose2 = 3, loaf = 4, COUNT = 5 };
