/*
 * Carries out the menu's button actions: it loads a scene by build index, quits the app, or moves
 * the navigation focus to the settings page.
 */
#include "menu/MainMenu.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ui/EventSystem.h"

namespace MenuAsset {

void MainMenu::PlayGame() {
  engine::Engine& e = gameObject().engine();
  int index = sceneBuildIndex == -1 ? e.ActiveSceneBuildIndex() + 1 : sceneBuildIndex;
  e.LoadScene(index);
}

void MainMenu::QuitGame() {
  engine::Log::Info("Game Quit");
  engine::Application::Quit();
}

void MainMenu::ToOptionsPage() {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return;
  // Clearing comes first, so the old button loses the focus even when no options button is set.
  events->SetSelectedGameObject(nullptr);
  if (optionsFirstButton) events->SetSelectedGameObject(optionsFirstButton.get());
}

}  // namespace MenuAsset
