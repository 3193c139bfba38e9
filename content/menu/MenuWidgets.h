#pragma once
// The look shared by the main menu and the settings page: buttons on the game's button
// picture with a focus frame, labels, and placing helpers.
#include <string>

#include "content/menu/MenuArt.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace MenuWidgets {

// Anchors a rectangle at a point of its parent (fractions) with a pixel offset and size.
engine::ui::RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 offset,
                                 engine::Vector2 size);
engine::ui::Button& MakeButton(engine::GameObject& parent, const MenuArt& art, const std::string& name,
                               const std::string& label, float fontSize = 34);
engine::ui::Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, bool bold = false);
// A frame shown around `focusable` while it has the navigation focus.
void AddFocusFrame(engine::GameObject& focusable, const MenuArt& art);

}  // namespace MenuWidgets
