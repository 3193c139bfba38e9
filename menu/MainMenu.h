#pragma once
#include "platform/GameObject.h"

namespace MenuAsset {

// The main menu's buttons: play, quit, and the way to the settings page.
class MainMenu : public engine::Behaviour<MainMenu> {
 public:
  // The scene PlayGame loads; -1: the build index after the active scene's.
  int sceneBuildIndex = -1;
  // Receives the navigation focus when the settings page opens.
  engine::Ref<engine::GameObject> optionsFirstButton;

  void PlayGame();
  // Logs "Game Quit" and ends the app as a closed window does (which saves).
  void QuitGame();
  void ToOptionsPage();

  void VisitRefs(engine::RefVisitor& v) override { v(optionsFirstButton); }
};

}  // namespace MenuAsset
