/*
 * Clears the room's selection and tutorial text before putting a window over it.
 */
#include "mainscene/WindowStack.h"

#include "mainscene/SelectionManager.h"

void OpenRoomWindow(engine::GameObject& window, std::function<void()> onClose) {
  if (SelectionManager* selection = SelectionManager::Instance()) selection->GiveWayToWindow();
  ShowWindow(window, std::move(onClose));
}
