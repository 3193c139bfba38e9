#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/input/InputActionReference.h"
#include "platform/input/PlayerInput.h"

namespace MenuAsset {

class RebindingDisplay;

// One row of the key list: a rebind button, the name of the bound key (or controller
// button) and a sign shown while the row waits for one.
class RebindKeyObject : public engine::Behaviour<RebindKeyObject> {
 public:
  engine::input::InputActionReference inputAction;
  engine::Ref<engine::GameObject> rebindButton;
  engine::Ref<engine::GameObject> bindingDisplayNameObject;
  engine::Ref<engine::GameObject> waitingForInputObject;
  engine::Ref<engine::input::PlayerInput> playerInput;
  engine::Ref<RebindingDisplay> rebindingDisplay;
  std::string rebindsKey = "rebinds";
  // Empty: the row rebinds the action's key. "Gamepad": its first game-controller binding.
  std::string device;

  void SendRebindingInformation();

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;
};

}  // namespace MenuAsset
