#pragma once
#include "platform/GameObject.h"

// The two minigame buttons of the main scene are bound to these. Each asks the game manager
// for its minigame, for whatever cat is selected; with no game manager it does nothing.
class ButtonSceneHandler : public engine::Behaviour<ButtonSceneHandler> {
 public:
  void RequestLoadFeedingMiniGame();
  void RequestLoadEntertainmentMiniGame();
};
