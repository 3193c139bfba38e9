#pragma once
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/input/PlayerInput.h"
#include "platform/input/RebindingOperation.h"

namespace MenuAsset {

// Runs the one interactive rebinding of the settings page for the row that asks: the row's
// button hides and its waiting sign shows until the player presses a key, then the row
// shows the new key and every override is saved under the row's settings key.
//
// A rebinding ends when it completes, when the player presses Escape (the old binding stays),
// when another row starts one (the first row goes back to idle), or when the page closes
// (the display is disabled). A key that another action of the same map already uses is
// swapped: that action takes the rebound action's old key, so no key acts twice and no
// action is left without one. Every row shows its key again after each change.
class RebindingDisplay : public engine::Behaviour<RebindingDisplay> {
 public:
  engine::Ref<engine::input::PlayerInput> playerInput;
  std::string MenuActionMapName;
  std::string GameplayActionMapName;
  std::shared_ptr<engine::input::RebindingOperation> rebindingOperation;

  void StartRebinding(engine::input::InputAction* inputAction, engine::Ref<engine::GameObject> rebindButton,
                      engine::Ref<engine::GameObject> bindingDisplayNameObject,
                      engine::Ref<engine::GameObject> waitingForInputObject, const std::string& rebindsKey,
                      const std::string& device = "");
  void UpdateBindUIObject(engine::input::InputAction* inputAction, engine::GameObject* bindingDisplayNameObject);
  void SaveRebinds(const std::string& rebindsKey);
  // Puts every binding back as authored, shows it on every row and saves.
  void RestoreDefaults(const std::string& rebindsKey);
  // Ends a waiting rebinding without changing anything; the row goes back to idle.
  void StopRebinding();
  // Writes each row's binding into its text again.
  static void RefreshRows();
  engine::input::PlayerInput* GetSelectedPlayerInput() const { return playerInput.get(); }

  // The readable name of the key the action is bound to: the binding that resolved to its
  // first control, without the device. Empty when the action resolves to no control.
  // With a device ("Gamepad"), the action's first binding to a control of that device.
  static std::string BoundControlName(const engine::input::InputAction& action, const std::string& device = "");
  // The index of the binding a row of `device` rebinds: the first one on that device (-1:
  // the action has none); with no device, the default (-1).
  static int BindingIndexFor(const engine::input::InputAction& action, const std::string& device);
  // Writes BoundControlName into the text label of `target` (when it has one).
  static void ShowBinding(const engine::input::InputAction& action, engine::GameObject* target,
                          const std::string& device = "");

  void Update() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  struct Row {
    engine::Ref<engine::GameObject> rebindButton;
    engine::Ref<engine::GameObject> waitingForInputObject;
  };
  void RebindComplete(engine::input::InputAction* inputAction, engine::Ref<engine::GameObject> rebindButton,
                      engine::Ref<engine::GameObject> bindingDisplayNameObject,
                      engine::Ref<engine::GameObject> waitingForInputObject, const std::string& rebindsKey);
  static void ShowIdle(const Row& row);
  void RebindCanceled();
  // Gives the key the action just took away from any other action of its map that had it.
  static void SwapConflicts(engine::input::InputAction& rebound, int bindingIndex, const std::string& oldPath);
  // Ends a rebinding that has not completed, its row back to idle.
  void EndRunning();
  void SwitchMap(const std::string& name);
  Row runningRow_;
  std::string oldPath_;  // the rebound binding's path before the rebinding
  // The frame a cancel came in; the gameplay map returns on a later frame, so the key that
  // cancelled does not also act (Escape closing the page).
  long long canceledFrame_ = -1;
};

}  // namespace MenuAsset
