#pragma once
#include "platform/GameObject.h"

namespace engine::ui {

// Runs the four layout steps (see LayoutGroup) over the active layout groups and content
// size fitters below a root object: input steps children first, placing steps parents
// first, and on one object the fitter before the group.
struct LayoutPass {
  static void Run(GameObject& root);
};

}  // namespace engine::ui
