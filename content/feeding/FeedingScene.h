#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"

struct GameContent;

// The feeding minigame: a kitchen counter with three foods on plates, the selected cat on
// its cushion with a thought bubble of the food it wants, the drop target around the cat,
// the check mark and the blackout.
void BuildFeedingScene(engine::Engine& engine, const GameContent& content);
// What the feeding game shows, at the sizes it draws them: made while the screen fades to it.
std::vector<engine::PictureAhead> FeedingScenePictures(const GameContent& content);
