#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"

struct GameContent;

// The petting minigame: a garden lawn with the selected cat standing large in the middle,
// target circles around it, the score, the progress bar, three strike slots, the pass and
// fail icons and the blackout.
void BuildPettingScene(engine::Engine& engine, const GameContent& content);
// What the petting game shows, at the sizes it draws them: made while the screen fades to it.
std::vector<engine::PictureAhead> PettingScenePictures(const GameContent& content);
