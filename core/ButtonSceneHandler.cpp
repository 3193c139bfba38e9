/*
 * Looks the game manager up at every press instead of keeping a pointer to it.
 */
#include "core/ButtonSceneHandler.h"

#include "core/GameManager.h"

void ButtonSceneHandler::RequestLoadFeedingMiniGame() {
  if (GameManager* gm = GameManager::Instance()) gm->LoadFeedingMiniGame();
}

void ButtonSceneHandler::RequestLoadEntertainmentMiniGame() {
  if (GameManager* gm = GameManager::Instance()) gm->LoadEntertainmentMiniGame();
}
