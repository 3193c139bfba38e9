/*
 * Ticks the running rebindings before each update and switches press-waiting components between
 * resting and ticking. The system is created on the first call to Of, and wakeForPresses_ carries
 * the waiters' last state from frame to frame.
 */
#include "platform/input/InputActionSystem.h"

#include <algorithm>

#include "platform/input/RebindingOperation.h"

namespace engine::input {

InputActionSystem& InputActionSystem::Of(Engine& engine) {
  if (InputActionSystem* s = engine.FindSystem<InputActionSystem>()) return *s;
  return engine.AdoptSystem(std::make_unique<InputActionSystem>());
}

void InputActionSystem::Run(std::shared_ptr<RebindingOperation> operation) { running_.push_back(std::move(operation)); }

std::size_t InputActionSystem::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(running_.begin(), running_.end(), [](auto& op) { return op->running(); }));
}

void InputActionSystem::TickOnPressesOnly(Component& waiter) {
  pressWaiters_.emplace_back(&waiter);
  const bool pressed = waiter.gameObject().engine().input().AnyPressThisFrame();
  waiter.SetResting(!pressed);
  // Kept true if already set, so that waiters woken earlier are still put back to rest.
  wakeForPresses_ = wakeForPresses_ || pressed;
}

void InputActionSystem::BeforeUpdate(Engine& engine) {
  // Most frames have no press and had none before: the waiters rest on as they are.
  const bool pressed = engine.input().AnyPressThisFrame();
  if (pressed || wakeForPresses_) {
    // After a press frame the flag is still true, so the next quiet frame runs this block once to
    // rest the waiters; later quiet frames skip it.
    wakeForPresses_ = pressed;
    std::erase_if(pressWaiters_, [](const Ref<Component>& w) { return !w; });
    for (const Ref<Component>& w : pressWaiters_) w->SetResting(!pressed);
  }

  if (running_.empty()) return;
  // Walked over a copy: a completion may start another rebinding.
  auto ops = running_;
  for (auto& op : ops)
    op->Tick(engine.input(), engine.time().unscaledDeltaTime, engine.time().frameCount);
  // Operations added during the loop stay here if running, and get their first tick next frame.
  std::erase_if(running_, [](auto& op) { return !op->running(); });
}

}  // namespace engine::input
