#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputAction.h"

namespace engine::input {

// A named set of actions that are enabled and disabled together.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name) : name_(std::move(name)) {}
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  bool enabled() const { return enabled_; }
  void Enable() { enabled_ = true; }
  void Disable() { enabled_ = false; }

  InputAction& AddAction(const std::string& name);
  // None when the map has no action of that name.
  InputAction* FindAction(const std::string& name) const;
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

 private:
  std::string name_;
  bool enabled_ = false;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine::input
