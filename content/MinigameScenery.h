#pragma once
// Pieces both minigame scenes place: the camera, the background, the blackout the endings
// fade (the music player is the shared one of MusicPlayerObject.h).
#include <functional>
#include <initializer_list>

#include <vector>

#include "platform/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/Sprite.h"

struct GameContent;
namespace engine::input {
class PlayerInput;
}

// What the minigame camera shows: this many world units from bottom to top.
constexpr float kMinigameViewHeight = 9.0f;
// The minigames' canvases keep the canvas's default reference size.
inline const engine::Vector2 kMinigameCanvasSize{1920, 1080};

void AddMinigameCamera(engine::Engine& e, float y);
void AddMinigameBackground(engine::Engine& e, engine::SpriteRef sprite, float y);
// A full-screen sprite, transparent black at rest, drawn over the interface too.
engine::GameObject& AddMinigameBlackout(engine::Engine& e, float y);

// The scene's interface input: an event system for its buttons, and the player's actions
// (with the keys the player rebound) driving focus moves and confirm as in the other scenes.
engine::input::PlayerInput& AddMinigameInput(engine::Engine& e);
// The way back to the room, open all game long: a round back badge in the top-left corner of
// `canvas` and the close-window key (Escape unless rebound), each calling `leave`.
// The pictures every minigame shows at the size it draws them (the background, the way out,
// and the cat chosen to play, drawn `catScale` times its size, in the animation states
// `catStates`): made while the screen fades to the minigame.
std::vector<engine::PictureAhead> MinigameFirstPictures(const GameContent& content, engine::SpriteRef background,
                                                        float catScale, std::initializer_list<const char*> catStates);
// `sprite` drawn at its own world size times `scale` through the minigame camera.
engine::PictureAhead MinigameWorldPicture(engine::SpriteRef sprite, float scale = 1);
// `sprite` drawn `size` large on a minigame canvas.
engine::PictureAhead MinigameCanvasPicture(engine::SpriteRef sprite, engine::Vector2 size);
void AddMinigameWayOut(engine::GameObject& canvas, const GameContent& content, engine::input::PlayerInput& input,
                       std::function<void()> leave);
