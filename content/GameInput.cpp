#include "content/GameInput.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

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
  using Command = engine::ui::EventSystem::NavigationCommand;
  std::shared_ptr<InputActionAsset> asset = input.actions;  // keeps the actions alive
  // In the order of the commands: left, up, right, down, submit, cancel.
  std::array<InputAction*, 6> actions{asset->FindAction(kFocusLeft), asset->FindAction(kFocusUp),
                                      asset->FindAction(kFocusRight), asset->FindAction(kFocusDown),
                                      asset->FindAction(kConfirm),   asset->FindAction(kCloseWindow)};
  events.navigationKey = [asset, actions](const std::string& key) -> std::optional<Command> {
    const engine::input::ControlPath control{"Keyboard", key};
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const InputAction* action = actions[i];
      if (!action || !action->enabled()) continue;
      const auto& controls = action->controls();
      if (std::find(controls.begin(), controls.end(), control) != controls.end()) return static_cast<Command>(i);
    }
    return std::nullopt;
  };
}

void DriveClosing(engine::ui::PanelStack& panels, const engine::input::PlayerInput& input) {
  std::shared_ptr<InputActionAsset> asset = input.actions;
  InputAction* close = asset->FindAction(kCloseWindow);
  panels.closeRequested = [asset, close] { return close && close->WasPressedThisFrame(); };
}

}  // namespace GameInput
