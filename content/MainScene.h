#pragma once
#include "platform/Engine.h"

struct GameContent;

// The main scene: camera, background, the game manager, the blackout used by transitions,
// the music player and the sound-effects player. The cats are persistent and come from the
// game manager.
void BuildMainScene(engine::Engine& engine, const GameContent& content);
