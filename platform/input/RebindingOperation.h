#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/ControlPath.h"

namespace engine {
class Input;
}

namespace engine::input {

class InputAction;

// Waits for the player to actuate a control and makes it the new path of one binding of
// an action. Set it up, then Start it; the current engine's input system runs it each
// frame until it completes, is cancelled or is disposed.
//
// A press in the frame the operation starts does not count (the key or click that started
// it). Once a control matches, the operation waits `seconds` for a better match: a control
// pressed during the wait takes its place and the wait begins again. Then the override is
// applied and the completion callback runs. A control named by WithCancelingThrough ends it
// at once, without rebinding, through the cancel callback.
class RebindingOperation : public std::enable_shared_from_this<RebindingOperation> {
 public:
  using Callback = std::function<void(RebindingOperation&)>;

  RebindingOperation(InputAction& action, int bindingIndex);
  RebindingOperation(const RebindingOperation&) = delete;
  RebindingOperation& operator=(const RebindingOperation&) = delete;

  RebindingOperation& WithControlsExcluding(const std::string& path);
  // A control on this path (same form as an exclusion) cancels the operation instead of
  // becoming the binding.
  RebindingOperation& WithCancelingThrough(const std::string& path);
  RebindingOperation& OnMatchWaitForAnother(float seconds);
  RebindingOperation& OnComplete(Callback callback);
  RebindingOperation& OnCancel(Callback callback);
  RebindingOperation& Start();
  // Ends a started operation without rebinding; runs the cancel callback.
  void Cancel();
  // Ends it without any callback; a disposed operation does nothing more.
  void Dispose();

  InputAction& action() const { return *action_; }
  int bindingIndex() const { return bindingIndex_; }
  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool canceled() const { return canceled_; }
  bool running() const { return started_ && !completed_ && !canceled_ && !disposed_; }
  // The control that matched (or matches so far, during the wait).
  const std::optional<ControlPath>& selectedControl() const { return candidate_; }

  // One frame: called by the input system with the frame's input.
  void Tick(const Input& in, float deltaTime, long long frame);

 private:
  bool Excluded(const ControlPath& control) const;
  void Complete();

  InputAction* action_;
  int bindingIndex_;
  std::vector<std::string> excluded_;
  std::vector<std::string> cancelers_;
  float wait_ = 0;
  Callback onComplete_, onCancel_;
  bool started_ = false, completed_ = false, canceled_ = false, disposed_ = false;
  long long startFrame_ = -1;
  std::optional<ControlPath> candidate_;
  float waited_ = 0;
};

}  // namespace engine::input
