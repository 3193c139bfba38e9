#pragma once
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"

namespace engine::input {

class RebindingOperation;

// The input-action layer's part of the frame, created when first asked for and owned by the
// engine: before the frame ticks it hands each running rebinding the frame's input, and
// wakes the components that wait for a press.
class InputActionSystem : public FrameSystem {
 public:
  static InputActionSystem& Of(Engine& engine);

  void Run(std::shared_ptr<RebindingOperation> operation);
  std::size_t RunningCount() const;
  // Lets `waiter` tick only on frames in which something went down (a key, a mouse or
  // controller button, a touch that began), and rest on the others: for a component whose
  // frame tick acts on presses alone, which most frames have none of. From this frame on,
  // until the component is gone.
  void TickOnPressesOnly(Component& waiter);
  void BeforeUpdate(Engine& engine) override;

 private:
  std::vector<std::shared_ptr<RebindingOperation>> running_;
  std::vector<Ref<Component>> pressWaiters_;
  bool wakeForPresses_ = true;  // what the waiters were last set to
};

}  // namespace engine::input
