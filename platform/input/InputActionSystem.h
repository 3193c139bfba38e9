#pragma once
#include <memory>
#include <vector>

#include "platform/Engine.h"

namespace engine::input {

class RebindingOperation;

// The input-action layer's part of the frame, created with the first rebinding and owned
// by the engine: before the frame ticks it hands each running rebinding the frame's input.
class InputActionSystem : public FrameSystem {
 public:
  static InputActionSystem& Of(Engine& engine);

  void Run(std::shared_ptr<RebindingOperation> operation);
  std::size_t RunningCount() const;
  void BeforeUpdate(Engine& engine) override;

 private:
  std::vector<std::shared_ptr<RebindingOperation>> running_;
};

}  // namespace engine::input
