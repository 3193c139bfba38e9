#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputActionMap.h"

namespace engine::input {

// The authored action maps of a game. The binding overrides (what the player rebound) are
// saved and loaded as JSON:
//   {"bindings":[{"action":"Gameplay/OpenSideTray","id":"tray-key","path":"<Keyboard>/y"}]}
// An entry names its binding by id, and by action when the id is not found.
class InputActionAsset {
 public:
  InputActionMap& AddActionMap(const std::string& name);
  // None when there is no map of that name.
  InputActionMap* FindActionMap(const std::string& name) const;
  // "Map/Action", or an action name searched in every map; none when not found.
  InputAction* FindAction(const std::string& nameOrPath) const;
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }

  std::string SaveBindingOverridesAsJson() const;
  // Applies the overrides in `json`; with `removeExisting`, the old ones go first. Text that
  // is not an overrides document changes nothing and returns false; entries naming no known
  // binding or no known control are skipped.
  bool LoadBindingOverridesFromJson(const std::string& json, bool removeExisting = true);
  void RemoveAllBindingOverrides();

 private:
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace engine::input
