#pragma once
#include <memory>

#include "platform/input/InputActionAsset.h"

namespace engine::input {

// A reference to one action of an asset that keeps the asset alive while it is held.
class InputActionReference {
 public:
  InputActionReference() = default;
  InputActionReference(std::shared_ptr<InputActionAsset> asset, const std::string& nameOrPath)
      : asset_(std::move(asset)), action_(asset_ ? asset_->FindAction(nameOrPath) : nullptr) {}

  InputAction* action() const { return action_; }
  InputAction* operator->() const { return action_; }
  explicit operator bool() const { return action_ != nullptr; }
  const std::shared_ptr<InputActionAsset>& asset() const { return asset_; }

 private:
  std::shared_ptr<InputActionAsset> asset_;
  InputAction* action_ = nullptr;
};

}  // namespace engine::input
