#pragma once
#include <string>

// The labels of the ways in and out of a game, as authored in content/data/menu.json: the
// main menu's first button, "Play" for a new game and "Continue" when a save is waiting;
// the settings page's way back to the menu; and the discover board's countdown, where
// "{seconds}" stands for the seconds left.
struct MenuTexts {
  std::string play;
  std::string continueGame;
  std::string mainMenu;
  std::string discoverCountdown;
};

// Every label a text with something in it, the countdown holding "{seconds}". Throws
// engine::AssetError naming the file and what is wrong with it.
MenuTexts ParseMenuTexts(const std::string& jsonText, const std::string& file);
