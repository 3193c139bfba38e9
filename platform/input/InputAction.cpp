/*
 * Answers whether an action is held, pressed or released by testing the controls its bindings
 * resolve to against the current engine's input. The resolved list is cached behind resolved_,
 * which each method here that changes bindings clears. Rebinding only sets override paths, so the
 * authored ones can come back.
 */
#include "platform/input/InputAction.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/RebindingOperation.h"

namespace engine::input {

std::string InputAction::fullName() const { return map_->name() + "/" + name_; }

bool InputAction::enabled() const { return map_->enabled(); }

InputBinding& InputAction::AddBinding(const std::string& path, const std::string& id) {
  resolved_ = false;
  bindings_.push_back({id, path, ""});
  // The reference lasts only until the next binding is added, since the vector may move its
  // elements.
  return bindings_.back();
}

const std::vector<ControlPath>& InputAction::controls() const {
  if (resolved_) return controls_;
  controls_.clear();
  for (const InputBinding& b : bindings_)
    if (auto p = ControlPath::Parse(b.effectivePath()); p && std::find(controls_.begin(), controls_.end(), *p) == controls_.end())
      controls_.push_back(*p);
  resolved_ = true;
  return controls_;
}

// Parses the bindings again instead of searching controls(): that list leaves out repeats and
// unknown paths, so its positions need not match binding indexes.
int InputAction::GetBindingIndexForControl(const ControlPath& control) const {
  for (std::size_t i = 0; i < bindings_.size(); ++i)
    if (auto p = ControlPath::Parse(bindings_[i].effectivePath()); p && *p == control) return static_cast<int>(i);
  return -1;
}

namespace {
template <class Test>
bool AnyControl(const InputAction& action, Test&& test) {
  if (!action.enabled() || !Engine::HasCurrent()) return false;
  const Input& in = Engine::Current().input();
  for (const ControlPath& c : action.controls())
    if (test(c, in)) return true;
  return false;
}
}  // namespace

bool InputAction::IsPressed() const {
  // The second test catches a control that went down and up again within one frame and is no
  // longer held.
  return AnyControl(*this, [](const ControlPath& c, const Input& in) { return c.Held(in) || c.PressedThisFrame(in); });
}

bool InputAction::WasPressedThisFrame() const {
  // A cheap way out for frames without any press, before the controls are walked. With no current
  // engine, AnyControl gives false.
  if (Engine::HasCurrent() && !Engine::Current().input().AnyPressThisFrame()) return false;
  return AnyControl(*this, [](const ControlPath& c, const Input& in) { return c.PressedThisFrame(in); });
}

bool InputAction::WasReleasedThisFrame() const {
  if (Engine::HasCurrent() && !Engine::Current().input().AnyReleaseThisFrame()) return false;
  return AnyControl(*this, [](const ControlPath& c, const Input& in) { return c.ReleasedThisFrame(in); });
}

void InputAction::ApplyBindingOverride(int bindingIndex, const std::string& path) {
  if (bindingIndex < 0 || bindingIndex >= static_cast<int>(bindings_.size())) return;
  resolved_ = false;
  InputBinding& b = bindings_[static_cast<std::size_t>(bindingIndex)];
  // Rebinding to the authored path clears the override, so hasOverride() is false and the binding
  // is not saved as changed.
  b.overridePath = path == b.path ? std::string() : path;
}

void InputAction::RemoveAllBindingOverrides() {
  resolved_ = false;
  for (InputBinding& b : bindings_) b.overridePath.clear();
}

std::shared_ptr<RebindingOperation> InputAction::PerformInteractiveRebinding(int bindingIndex) {
  return std::make_shared<RebindingOperation>(*this, bindingIndex);
}

}  // namespace engine::input
