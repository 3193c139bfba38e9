/*
 * Runs one interactive rebind: chained setters fill in the options, Start hands the operation to
 * the input system, and Tick then advances it frame by frame. Tick picks a candidate from the
 * frame's presses and measures the wait, and Complete writes the override before calling back.
 * Nothing here clears the started, completed, canceled or disposed flags, so one object serves one
 * rebind.
 */
#include "platform/input/RebindingOperation.h"

#include "platform/Engine.h"
#include "platform/input/InputAction.h"
#include "platform/input/InputActionSystem.h"

namespace engine::input {

// A negative index selects binding 0. The action is kept by pointer and must outlive the
// operation.
RebindingOperation::RebindingOperation(InputAction& action, int bindingIndex)
    : action_(&action), bindingIndex_(bindingIndex < 0 ? 0 : bindingIndex) {}

RebindingOperation& RebindingOperation::WithControlsExcluding(const std::string& path) {
  excluded_.push_back(path);
  return *this;
}

RebindingOperation& RebindingOperation::WithCancelingThrough(const std::string& path) {
  cancelers_.push_back(path);
  return *this;
}

RebindingOperation& RebindingOperation::OnMatchWaitForAnother(float seconds) {
  wait_ = seconds > 0 ? seconds : 0;
  return *this;
}

RebindingOperation& RebindingOperation::OnComplete(Callback callback) {
  onComplete_ = std::move(callback);
  return *this;
}

RebindingOperation& RebindingOperation::OnCancel(Callback callback) {
  onCancel_ = std::move(callback);
  return *this;
}

RebindingOperation& RebindingOperation::Start() {
  if (started_ || disposed_) return *this;
  started_ = true;
  if (Engine::HasCurrent()) {
    Engine& engine = Engine::Current();
    startFrame_ = engine.time().frameCount;
    // shared_from_this throws std::bad_weak_ptr unless a shared_ptr already owns the operation.
    InputActionSystem::Of(engine).Run(shared_from_this());
  }
  return *this;
}

void RebindingOperation::Cancel() {
  if (!running()) return;
  canceled_ = true;
  if (onCancel_) onCancel_(*this);
}

void RebindingOperation::Dispose() {
  disposed_ = true;
  onComplete_ = nullptr;
  onCancel_ = nullptr;
}

bool RebindingOperation::Excluded(const ControlPath& control) const {
  for (const std::string& path : excluded_)
    if (control.CoveredBy(path)) return true;
  return false;
}

void RebindingOperation::Tick(const Input& in, float deltaTime, long long frame) {
  if (!running() || frame == startFrame_) return;
  bool fresh = false;
  for (const ControlPath& control : ControlsPressedThisFrame(in)) {
    for (const std::string& path : cancelers_)
      if (control.CoveredBy(path)) {
        auto keep = shared_from_this();  // the callback may drop the last owner
        Cancel();
        return;
      }
    if (Excluded(control)) continue;
    // A later press in the same frame overwrites an earlier one, so the last control listed wins.
    candidate_ = control;
    fresh = true;
  }
  if (!candidate_) return;
  if (fresh) {
    waited_ = 0;
    if (wait_ > 0) return;
  } else {
    waited_ += deltaTime;
  }
  // The small tolerance absorbs rounding in the summed frame times. With a wait of 0.25 and frames
  // of 0.125 s, this completes on the second frame after the press; with no wait, in the press
  // frame itself.
  if (waited_ + 1e-6f >= wait_) Complete();
}

void RebindingOperation::Complete() {
  // Set before the callback, so running() is already false there and a Cancel from inside it does
  // nothing.
  completed_ = true;
  action_->ApplyBindingOverride(bindingIndex_, candidate_->ToString());
  // The callback may dispose of this operation; it stays alive until the call returns.
  auto keep = shared_from_this();
  // Calls a copy, because Dispose inside the callback empties onComplete_ while the function is
  // still executing.
  if (Callback done = onComplete_) done(*this);
}

}  // namespace engine::input
