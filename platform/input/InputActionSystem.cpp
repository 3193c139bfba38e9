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

void InputActionSystem::BeforeUpdate(Engine& engine) {
  // Walked over a copy: a completion may start another rebinding.
  auto ops = running_;
  for (auto& op : ops)
    op->Tick(engine.input(), engine.time().unscaledDeltaTime, engine.time().frameCount);
  std::erase_if(running_, [](auto& op) { return !op->running(); });
}

}  // namespace engine::input
