#pragma once
// The settings page ("SettingsPage"), run by SettingsMenu, for the main menu and for the main
// scene's side tray: a window with three tabs (sound, screen, keys) over a dimmed backdrop.
//
// Objects: "Settings" (always active: its SettingsMenu hands the stored volumes to the
// mixer when the scene starts; a canvas of its own draws it above the scene's other
// windows) holds the window "SettingsPage", which opens and closes. In the main scene the
// page also carries a "Quit game" button and, beside it, the way back to the main menu.
#include <functional>
#include <memory>

#include "content/MenuTexts.h"
#include "content/menu/MenuArt.h"
#include "platform/GameObject.h"
#include "platform/input/PlayerInput.h"

struct MainSceneWindows;
namespace engine::ui {
class Button;
}
namespace MenuAsset {
class SettingsMenu;
}

struct SettingsPageParts {
  engine::GameObject* page = nullptr;  // the window, inactive until opened
  MenuAsset::SettingsMenu* menu = nullptr;
  engine::ui::Button* doneButton = nullptr;
  engine::GameObject* firstControl = nullptr;  // the first tab, focused when the page opens
};

// Builds the page under `canvas`. With `windows`, the page becomes windows.settings, which
// the side tray opens, and its controls are made when it is first shown (the parts then
// hold only the page and the menu). `close` runs when the player leaves the page (the done or the close
// button); by default the topmost window closes, or the page hides when it is not on the
// panel stack.
SettingsPageParts BuildSettingsPage(engine::GameObject& canvas, std::shared_ptr<const MenuArt> art,
                                    std::shared_ptr<const MenuTexts> texts, engine::input::PlayerInput& input, MainSceneWindows* windows = nullptr,
                                    std::function<void()> close = {});
