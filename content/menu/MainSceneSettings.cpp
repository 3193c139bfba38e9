#include "content/menu/MainSceneSettings.h"

#include "content/GameContent.h"
#include "content/GameInput.h"
#include "content/mainscene/MainSceneWindows.h"
#include "content/menu/RoomAmbience.h"
#include "content/menu/SettingsPage.h"
#include "mainscene/SliderMenu.h"
#include "platform/input/InputActionTrigger.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PanelStack.h"

void BuildMainSceneSettings(engine::Engine& e, const GameContent& content, MainSceneWindows& windows) {
  engine::input::PlayerInput& input = GameInput::AddPlayerInput(e);
  if (auto* events = e.FindFirstObjectOfType<engine::ui::EventSystem>()) GameInput::DriveNavigation(*events, input);
  if (windows.panels) GameInput::DriveClosing(*windows.panels, input);
  if (!windows.canvas) return;
  AddRoomAmbience(windows.canvas->gameObject(), *content.menuArt);
  BuildSettingsPage(windows.canvas->gameObject(), content.menuArt, content.menuTexts, input, &windows);
}

void BindSideTrayKey(engine::Engine& e, MainSceneWindows& windows) {
  auto* input = e.FindFirstObjectOfType<engine::input::PlayerInput>();
  if (!input || !windows.sliderMenu) return;
  auto& trigger = windows.sideTray->AddComponent<engine::input::InputActionTrigger>();
  trigger.action = engine::input::InputActionReference(input->actions, GameInput::kOpenSideTray);
  engine::Ref<SliderMenu> tray(windows.sliderMenu);
  engine::Ref<engine::ui::PanelStack> panels(windows.panels);
  // The key acts where a tap on the tray's tab does: over the room, over the tray itself and
  // over a cat's pop-up, which leaves the tab in reach; not over a window that dims the room.
  engine::Ref<engine::GameObject> popUp(windows.popUp);
  trigger.when = [tray, panels, popUp] {
    if (!tray) return false;
    if (!panels) return true;
    engine::GameObject* top = panels->Topmost();
    return !top || top == &tray->gameObject() || (popUp && top == popUp.get());
  };
  trigger.performed = [tray] {
    if (tray) tray->ToggleSideDisplay();
  };
}
