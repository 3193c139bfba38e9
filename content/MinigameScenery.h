#pragma once
// Pieces both minigame scenes place: the camera, the background, the blackout the endings
// fade (the music player is the shared one of MusicPlayerObject.h).
#include "platform/Engine.h"
#include "platform/render/Sprite.h"

struct GameContent;

void AddMinigameCamera(engine::Engine& e, float y);
void AddMinigameBackground(engine::Engine& e, engine::SpriteRef sprite, float y);
// A full-screen sprite, transparent black at rest, drawn over the interface too.
engine::GameObject& AddMinigameBlackout(engine::Engine& e, float y);
