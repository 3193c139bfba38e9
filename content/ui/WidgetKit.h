#pragma once
// The pieces every window, board and menu is made of, in the look of the house: cream panels,
// warm brown text (colours in Palette.h), buttons on sprites with a hover, a pressed and a
// disabled face, round badge icons, sliders on the authored knob, dropdowns with the
// authored arrow, a frame around whatever has the keyboard's focus, and the
// scrolling card list. Positions are canvas pixels on the 1280x720 canvas, placed with an
// anchor in the parent, an offset and a pivot.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "content/ui/ButtonFaces.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class ConfirmDialog;
class Dropdown;
class Image;
class Slider;
class RectTransform;
class Text;
class VirtualList;
}  // namespace engine::ui

struct BoardContent;
struct InterfaceArt;
struct MenuArt;

namespace WidgetKit {

struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size{100, 100};
  engine::Vector2 pivot{0.5f, 0.5f};
};

// The pictures a button needs besides its face. Each art set of the game has them, and
// turns into them where a kit call takes it, so builders pass the art they hold.
struct ButtonArt {
  ButtonArt(const InterfaceArt& art);
  ButtonArt(const BoardContent& art);
  ButtonArt(const MenuArt& art);  // the menu's buttons are never disabled: no disabled face
  engine::SpriteRef pressed, disabled, focusFrame;
  ButtonFaceTable faces;  // the hover and pressed pictures of each face; `pressed` where a face has none
};

// An empty object with a rectangle.
engine::GameObject& Rect(engine::GameObject& parent, const std::string& name, const Place& place);
// Places an object made elsewhere (by a layout or the engine's widget factory).
engine::ui::RectTransform& PlaceAt(engine::GameObject& go, const Place& place);

engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, engine::SpriteRef sprite,
                           const Place& place);
// A picture that keeps its sprite's aspect and lets taps through to what is behind it.
engine::ui::Image& Illustration(engine::GameObject& parent, const std::string& name, engine::SpriteRef sprite,
                                const Place& place);
engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                        const Place& place);
// A label as wide as a menu line and as tall as its font, for a layout to place.
engine::ui::Text& MenuLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            float fontSize, bool bold = false);

// A button on a coloured sprite, with a bold white centred label child named "Label" (none
// when `label` is empty); under the mouse, pressed and disabled it swaps to the face's own
// hover and pressed pictures and the art's disabled one, and the label sinks with a
// pressed face.
engine::ui::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                               engine::SpriteRef face, const ButtonArt& art, const Place& place, float fontSize = 26);
// A button on the menu's cream sprite with a brown label, sized for a layout to place; it
// shows hover and pressed as TextButton does.
engine::ui::Button& MenuButton(engine::GameObject& parent, const MenuArt& art, const std::string& name,
                               const std::string& label, float fontSize = 34);
// A round badge icon that is a button; it tints when hovered and pressed.
engine::ui::Button& IconButton(engine::GameObject& parent, const std::string& name, engine::SpriteRef icon,
                               const ButtonArt& art, const Place& place);
// A slider on the bar track with the authored knob as its handle; the fill follows the value.
engine::ui::Slider& SliderBar(engine::GameObject& parent, const MenuArt& art, const std::string& name, float minValue,
                              float maxValue, float value);
// A dropdown with the authored arrow at its right end.
engine::ui::Dropdown& DropdownField(engine::GameObject& parent, const MenuArt& art, const std::string& name,
                                    std::vector<std::string> options);
// The frame that shows around `focusable` while it has the keyboard's focus.
void AddFocusFrame(engine::GameObject& focusable, const ButtonArt& art);

// A window that covers the room: a full-screen dim screen named `name` (the object to
// open and close), which catches every tap so none reaches the room, and on it a panel
// named "Panel" at `place`, which the window's parts go on.
engine::ui::Image& DimmedPanel(engine::GameObject& canvas, const std::string& name, engine::SpriteRef sprite,
                               const Place& place);
// The panel of a window made by DimmedPanel (the window itself for one made otherwise).
engine::GameObject& PanelOf(engine::GameObject& window);
// A close badge in the top-right corner of a panel.
engine::ui::Button& CloseButton(engine::GameObject& panel, const InterfaceArt& art);

// A question with a Yes and a No over a dimmed screen named `name`, inactive until asked
// (engine::ui::ConfirmDialog::Ask): the question fills the panel above its buttons, Yes on
// the left on `yesFace`, No on the right on `noFace`.
engine::ui::ConfirmDialog& ConfirmDialog(engine::GameObject& canvas, const std::string& name, engine::SpriteRef panel,
                                         engine::SpriteRef yesFace, engine::SpriteRef noFace, const ButtonArt& art,
                                         const std::string& yes, const std::string& no);

// A scrolling card list filling its parent within the margins.
engine::ui::VirtualList& CardList(engine::GameObject& parent, const std::string& name, float left, float right,
                                  float bottom, float top);

}  // namespace WidgetKit
