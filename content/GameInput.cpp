#include "content/GameInput.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelStack.h"

namespace GameInput {

using engine::input::InputAction;
using engine::input::InputActionAsset;

std::shared_ptr<InputActionAsset> MakeActions() {
  auto asset = std::make_shared<InputActionAsset>();
  auto& gameplay = asset->AddActionMap(kGameplayMap);
  // Each action: its keys, then a controller's buttons (start opens the tray, east closes,
  // south confirms, the d-pad and the left stick move the focus).
  InputAction& tray = gameplay.AddAction("OpenSideTray");
  tray.AddBinding("<Keyboard>/t", "open-side-tray");
  tray.AddBinding("<Gamepad>/start", "open-side-tray-pad");
  InputAction& close = gameplay.AddAction("CloseWindow");
  close.AddBinding("<Keyboard>/escape", "close-window");
  close.AddBinding("<Gamepad>/b", "close-window-pad");
  InputAction& confirm = gameplay.AddAction("Confirm");
  confirm.AddBinding("<Keyboard>/enter", "confirm");
  confirm.AddBinding("<Keyboard>/space", "confirm-space");
  confirm.AddBinding("<Gamepad>/a", "confirm-pad");
  const struct {
    const char* name;
    const char* key;
    const char* dpad;
    const char* stick;
    const char* id;
  } moves[] = {{"FocusUp", "up", "dpup", "lefty-", "focus-up"},
               {"FocusDown", "down", "dpdown", "lefty+", "focus-down"},
               {"FocusLeft", "left", "dpleft", "leftx-", "focus-left"},
               {"FocusRight", "right", "dpright", "leftx+", "focus-right"}};
  for (const auto& m : moves) {
    InputAction& move = gameplay.AddAction(m.name);
    move.AddBinding(std::string("<Keyboard>/") + m.key, m.id);
    move.AddBinding(std::string("<Gamepad>/") + m.dpad, std::string(m.id) + "-pad");
    move.AddBinding(std::string("<Gamepad>/") + m.stick, std::string(m.id) + "-stick");
  }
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
  auto commandFor = [asset, actions](const engine::input::ControlPath& control) -> std::optional<Command> {
    for (std::size_t i = 0; i < actions.size(); ++i) {
      const InputAction* action = actions[i];
      if (!action || !action->enabled()) continue;
      const auto& controls = action->controls();
      if (std::find(controls.begin(), controls.end(), control) != controls.end()) return static_cast<Command>(i);
    }
    return std::nullopt;
  };
  events.navigationKey = [commandFor](const std::string& key) { return commandFor({"Keyboard", key}); };
  events.navigationPadButton = [commandFor](const std::string& button) { return commandFor({"Gamepad", button}); };
}

namespace {

// Looked for only on a frame with the close press: the dropdowns keep when they folded.
bool AListIsDroppedDownOrJustFolded() {
  for (engine::ui::Dropdown* dropdown : engine::Engine::Current().FindObjectsOfType<engine::ui::Dropdown>())
    if (dropdown->IsExpandedOrJustFolded()) return true;
  return false;
}

}  // namespace

void DriveClosing(engine::ui::PanelStack& panels, const engine::input::PlayerInput& input) {
  std::shared_ptr<InputActionAsset> asset = input.actions;
  InputAction* close = asset->FindAction(kCloseWindow);
  // A dropped-down list (a settings dropdown) is above every window: the close press folds
  // it away (through the focused item's cancel) and leaves the window it belongs to open.
  // The list may fold before or after this is asked in the frame, so a list folded on the
  // frame before counts too.
  panels.closeRequested = [asset, close] {
    return close && close->WasPressedThisFrame() && !AListIsDroppedDownOrJustFolded();
  };
}

}  // namespace GameInput
