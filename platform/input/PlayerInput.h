#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/input/InputActionAsset.h"

namespace engine::input {

// The player's input: an action asset with one current action map (the only one enabled).
// When it wakes it switches to defaultActionMap and loads the overrides saved in the
// settings store under overridesKey, so rebound keys act from the first frame of a scene.
class PlayerInput : public Behaviour<PlayerInput> {
 public:
  std::shared_ptr<InputActionAsset> actions;
  std::string defaultActionMap;
  std::string overridesKey;  // empty: nothing is loaded

  static PlayerInput* current();

  InputActionMap* currentActionMap() const { return current_; }
  // Enables the named map and disables the others; an unknown name changes nothing.
  void SwitchCurrentActionMap(const std::string& name);
  // Loads the overrides stored under `key` (replacing those applied before). Empty or
  // absent text loads nothing. Text that is not an overrides document loads nothing, keeps
  // the bindings as they are and logs one line (once for the same text).
  void LoadSavedOverrides(const std::string& key);

  void Awake() override;

 private:
  InputActionMap* current_ = nullptr;
  std::string rejected_;
};

}  // namespace engine::input
