/*
 * Adds actions to a map and finds them by exact name; each is heap-allocated, so its address
 * outlasts vector growth.
 */
#include "platform/input/InputActionMap.h"

namespace engine::input {

InputAction& InputActionMap::AddAction(const std::string& name) {
  actions_.push_back(std::make_unique<InputAction>(name, *this));
  return *actions_.back();
}

InputAction* InputActionMap::FindAction(const std::string& name) const {
  for (auto& a : actions_)
    if (a->name() == name) return a.get();
  return nullptr;
}

}  // namespace engine::input
