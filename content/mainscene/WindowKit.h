#pragma once
// The pieces the main scene's windows are made of, in the look of the room: cream panels,
// warm brown text, round sprite buttons and badge icons. Positions are canvas pixels on the
// 1280x720 canvas, placed with an anchor in the parent, an offset and a pivot.
#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

struct InterfaceArt;

struct WindowKit {
  static inline const engine::Color kInk{0.29f, 0.20f, 0.14f, 1};
  static inline const engine::Color kSoftInk{0.45f, 0.34f, 0.25f, 1};
  static inline const engine::Color kOnButton{1, 1, 1, 1};
  static inline const engine::Color kDim{0.16f, 0.1f, 0.06f, 0.45f};  // a window's screen over the room

  struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100, 100};
    engine::Vector2 pivot{0.5f, 0.5f};
  };

  // An empty object with a rectangle.
  static engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, const Place& place);
  static engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::SpriteRef sprite,
                                    const Place& place);
  static engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                                 float fontSize, const Place& place);
  // A button on a sprite (pressed look from `art`), with a bold centred label.
  static engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                        engine::SpriteRef sprite, const InterfaceArt& art, const Place& place,
                                        float fontSize = 26);
  // A round badge icon that is a button.
  static engine::ui::Button& IconButton(engine::GameObject& parent, const std::string& name, engine::SpriteRef icon,
                                        const InterfaceArt& art, const Place& place);
  // The frame that shows around `focusable` while it has the keyboard's focus.
  static void AddFocusFrame(engine::GameObject& focusable, const InterfaceArt& art);
  // A window that covers the room: a full-screen dim screen named `name` (the object to
  // open and close), which catches every tap so none reaches the room, and on it a panel
  // named "Panel" at `place`, which the window's parts go on.
  static engine::ui::Image& DimmedPanel(engine::GameObject& canvas, const std::string& name, engine::SpriteRef sprite,
                                        const Place& place);
  // The panel of a window made by DimmedPanel (the window itself for one made otherwise).
  static engine::GameObject& PanelOf(engine::GameObject& window);
  // A close badge in the top-right corner of a panel.
  static engine::ui::Button& CloseButton(engine::GameObject& panel, const InterfaceArt& art);
};
