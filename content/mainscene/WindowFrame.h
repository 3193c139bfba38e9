#pragma once
// The frame of the boards and lists of the main scene: a dimmed screen that keeps taps from
// the room, a panel, a title and a close button.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"

struct BoardContent;
struct MainSceneWindows;

struct WindowFrame {
  engine::GameObject* root = nullptr;   // what the panel stack opens and closes
  engine::GameObject* panel = nullptr;  // the panel the window's parts go on
};

// A window under the canvas, inactive until opened. Its close button (top right) closes it
// through the scene's panel stack, so it leaves the stack like an Esc would.
WindowFrame BuildWindowFrame(MainSceneWindows& windows, const BoardContent& art, const std::string& name,
                             const std::string& title, engine::SpriteRef panelSprite, engine::Vector2 panelSize);
