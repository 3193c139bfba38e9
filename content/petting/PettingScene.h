#pragma once
#include "platform/Engine.h"

struct GameContent;

// The petting minigame: a garden lawn with the selected cat standing large in the middle,
// target circles around it, the score, the progress bar, three strike slots, the pass and
// fail icons and the blackout.
void BuildPettingScene(engine::Engine& engine, const GameContent& content);
