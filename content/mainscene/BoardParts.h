#pragma once
// Pieces the boards and lists of the main scene share: the window frame (a dimmed screen
// that keeps taps from the room, a panel, a title and a close button), labels, buttons and
// the scrolling card list.
#include <functional>
#include <string>

#include "content/BoardContent.h"
#include "platform/Engine.h"
#include "platform/Math.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class VirtualList;
}  // namespace engine::ui

struct MainSceneWindows;

namespace boardparts {

inline const engine::Color kInk{0.29f, 0.2f, 0.14f, 1};
inline const engine::Color kSoftInk{0.47f, 0.36f, 0.27f, 1};
inline const engine::Color kTraitInk{0.78f, 0.42f, 0.2f, 1};

struct Window {
  engine::GameObject* root = nullptr;   // what the panel stack opens and closes
  engine::GameObject* panel = nullptr;  // the panel the window's parts go on
};

// A window under the canvas, inactive until opened. Its close button (top right) closes it
// through the scene's panel stack, so it leaves the stack like an Esc would.
Window BuildWindowFrame(MainSceneWindows& windows, const BoardContent& art, const std::string& name,
                        const std::string& title, engine::SpriteRef panelSprite, engine::Vector2 panelSize);

// A label placed at a point of its parent (anchor and pivot as fractions).
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                        engine::Vector2 pivot = {0.5f, 0.5f});
engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::SpriteRef sprite,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           engine::Vector2 pivot = {0.5f, 0.5f});
// A button with the given face and a label child named "Label"; a disabled button shows
// the grey face, and a frame (child "Focus") shows around it while it has the keyboard's focus.
engine::ui::Button& FaceButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                               engine::SpriteRef face, const BoardContent& art, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
// A scrolling card list filling its parent within the margins.
engine::ui::VirtualList& CardList(engine::GameObject& parent, const std::string& name, float left, float right,
                                  float bottom, float top);

}  // namespace boardparts
