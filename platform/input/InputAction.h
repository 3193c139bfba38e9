#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/input/ControlPath.h"
#include "platform/input/InputBinding.h"

namespace engine::input {

class InputActionMap;
class RebindingOperation;

// A button-like action with bindings to controls. It reads this frame's input through the
// current engine, and only while its map is enabled.
class InputAction {
 public:
  InputAction(std::string name, InputActionMap& map) : name_(std::move(name)), map_(&map) {}
  InputAction(const InputAction&) = delete;
  InputAction& operator=(const InputAction&) = delete;

  const std::string& name() const { return name_; }
  InputActionMap& actionMap() const { return *map_; }
  // "Map/Action".
  std::string fullName() const;
  bool enabled() const;

  InputBinding& AddBinding(const std::string& path, const std::string& id);
  // Changing a binding through this resolves the controls again.
  std::vector<InputBinding>& bindings() {
    resolved_ = false;
    return bindings_;
  }
  const std::vector<InputBinding>& bindings() const { return bindings_; }

  // The controls the bindings resolve to (their effective paths that name a known control),
  // in binding order, without repeats. Resolved once per change of the bindings, since the
  // game asks every frame.
  const std::vector<ControlPath>& controls() const;
  // The index of the binding whose effective path resolves to `control`; -1 when none does.
  int GetBindingIndexForControl(const ControlPath& control) const;

  bool IsPressed() const;
  bool WasPressedThisFrame() const;
  bool WasReleasedThisFrame() const;

  void ApplyBindingOverride(int bindingIndex, const std::string& path);
  void RemoveAllBindingOverrides();

  // An interactive rebinding of binding `bindingIndex` (-1: the first binding), not yet
  // started: the caller sets it up, starts it and disposes of it.
  std::shared_ptr<RebindingOperation> PerformInteractiveRebinding(int bindingIndex = -1);

 private:
  std::string name_;
  InputActionMap* map_;
  std::vector<InputBinding> bindings_;
  mutable std::vector<ControlPath> controls_;
  mutable bool resolved_ = false;
};

}  // namespace engine::input
