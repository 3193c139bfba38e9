#pragma once
// The game's input actions, as authored: the "Gameplay" map the game reads, and the
// "Menu" map made current while a key is being rebound (it holds no action, so nothing acts
// on the key the player is choosing).
#include <memory>

#include "platform/Engine.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/PlayerInput.h"

namespace engine::ui {
class EventSystem;
class PanelStack;
}  // namespace engine::ui

namespace GameInput {

inline constexpr const char* kGameplayMap = "Gameplay";
inline constexpr const char* kMenuMap = "Menu";
inline constexpr const char* kOverridesKey = "rebinds";

// Action paths.
inline constexpr const char* kOpenSideTray = "Gameplay/OpenSideTray";
inline constexpr const char* kCloseWindow = "Gameplay/CloseWindow";
inline constexpr const char* kConfirm = "Gameplay/Confirm";
inline constexpr const char* kFocusUp = "Gameplay/FocusUp";
inline constexpr const char* kFocusDown = "Gameplay/FocusDown";
inline constexpr const char* kFocusLeft = "Gameplay/FocusLeft";
inline constexpr const char* kFocusRight = "Gameplay/FocusRight";

// A fresh asset with the authored bindings (each scene has its own).
std::shared_ptr<engine::input::InputActionAsset> MakeActions();

// The scene's "Player Input" object, on the Gameplay map, with the saved overrides loaded.
engine::input::PlayerInput& AddPlayerInput(engine::Engine& e);

// Focus moves, confirm and cancel come from the player's actions.
void DriveNavigation(engine::ui::EventSystem& events, const engine::input::PlayerInput& input);
// The close-window action closes the topmost window.
void DriveClosing(engine::ui::PanelStack& panels, const engine::input::PlayerInput& input);

}  // namespace GameInput
