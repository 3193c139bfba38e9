#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "platform/input/InputActionReference.h"
#include "platform/input/InputActionSystem.h"

namespace engine::input {

// Runs `performed` on each frame in which the action is pressed (while its map is enabled
// and `when`, if set, allows it). It ticks only on frames with a press.
class InputActionTrigger : public Behaviour<InputActionTrigger> {
 public:
  InputActionReference action;
  std::function<bool()> when;
  std::function<void()> performed;

  void Start() override { InputActionSystem::Of(gameObject().engine()).TickOnPressesOnly(*this); }
  void Update() override {
    if (!action || !performed || !action->WasPressedThisFrame()) return;
    if (when && !when()) return;
    performed();
  }
};

}  // namespace engine::input
