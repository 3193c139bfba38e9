/*
 * Takes the game to the main scene, looking up the game manager at the moment of the call and
 * loading the scene by its index when there is none.
 */
#include "minigames/MinigameExit.h"

#include "core/GameManager.h"
#include "core/SceneBuildData.h"
#include "platform/Engine.h"

void ReturnToMainScene() {
  if (GameManager* gm = GameManager::Instance())
    gm->LoadMainScene();
  else
    engine::Engine::Current().LoadScene(SceneBuildData::mainGameSceneBuildIndex);
}

void LeaveToMainScene() {
  if (GameManager* gm = GameManager::Instance())
    gm->LeaveMinigame();
  else
    engine::Engine::Current().LoadScene(SceneBuildData::mainGameSceneBuildIndex);
}
