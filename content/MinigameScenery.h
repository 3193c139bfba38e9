#pragma once
// Pieces both minigame scenes place: the camera, the background, the blackout the endings
// fade (the music player is the shared one of MusicPlayerObject.h).
#include <functional>

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

struct GameContent;
namespace engine::input {
class PlayerInput;
}

void AddMinigameCamera(engine::Engine& e, float y);
void AddMinigameBackground(engine::Engine& e, engine::SpriteRef sprite, float y);
// A full-screen sprite, transparent black at rest, drawn over the interface too.
engine::GameObject& AddMinigameBlackout(engine::Engine& e, float y);

// The scene's interface input: an event system for its buttons, and the player's actions
// (with the keys the player rebound) driving focus moves and confirm as in the other scenes.
engine::input::PlayerInput& AddMinigameInput(engine::Engine& e);
// The way back to the room, open all game long: a round back badge in the top-left corner of
// `canvas` and the close-window key (Escape unless rebound), each calling `leave`.
void AddMinigameWayOut(engine::GameObject& canvas, const GameContent& content, engine::input::PlayerInput& input,
                       std::function<void()> leave);
