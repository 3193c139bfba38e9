#include "content/GameInput.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelStack.h"

namespace GameInput {

using engine::input::InputAction;
using engine::input::InputActionAsset;

std::shared_ptr<InputActionAsset> MakeActions() {
  auto asset = std::make_shared<InputActionAsset>();
  auto& gameplay = asset->AddActionMap(kGameplayMap);
  gameplay.AddAction("OpenSideTray").AddBinding("<Keyboard>/t", "open-side-tray");
  gameplay.AddAction("CloseWindow").AddBinding("<Keyboard>/escape", "close-window");
  InputAction& confirm = gameplay.AddAction("Confirm");
  confirm.AddBinding("<Keyboard>/enter", "confirm");
  confirm.AddBinding("<Keyboard>/space", "confirm-space");
  gameplay.AddAction("FocusUp").AddBinding("<Keyboard>/up", "focus-up");
  gameplay.AddAction("FocusDown").AddBinding("<Keyboard>/down", "focus-down");
  gameplay.AddAction("FocusLeft").AddBinding("<Keyboard>/left", "focus-left");
  gameplay.AddAction("FocusRight").AddBinding("<Keyboard>/right", "focus-right");
  asset->AddActionMap(kMenuMap);
  return asset;
}

engine::input::PlayerInput& AddPlayerInput(engine::Engine& e) {
  auto& input = e.CreateGameObject("Player Input").AddComponent<engine::input::PlayerInput>();
  input.actions = MakeActions();
  input.defaultActionMap = kGameplayMap;
  input.overridesKey = kOverridesKey;
  return input;
}

void DriveNavigation(engine::ui::EventSystem& events, const engine::input::PlayerInput& input) {
  std::shared_ptr<InputActionAsset> asset = input.actions;
  using Command = engine::ui::EventSystem::NavigationCommand;
  events.navigationInput = [asset](Command command) {
    const char* path = nullptr;
    switch (command) {
      case Command::Left: path = kFocusLeft; break;
      case Command::Up: path = kFocusUp; break;
      case Command::Right: path = kFocusRight; break;
      case Command::Down: path = kFocusDown; break;
      case Command::Submit: path = kConfirm; break;
      case Command::Cancel: path = kCloseWindow; break;
    }
    InputAction* action = asset->FindAction(path);
    return action && action->WasPressedThisFrame();
  };
}

void DriveClosing(engine::ui::PanelStack& panels, const engine::input::PlayerInput& input) {
  std::shared_ptr<InputActionAsset> asset = input.actions;
  panels.closeRequested = [asset] {
    InputAction* action = asset->FindAction(kCloseWindow);
    return action && action->WasPressedThisFrame();
  };
}

}  // namespace GameInput
