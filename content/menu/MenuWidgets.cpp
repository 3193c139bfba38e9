/*
 * Dresses plain WidgetFactory widgets in the menu's look. MakeButton replaces the picture,
 * restyles the text and adds the focus frame; placing is a separate step left to the caller.
 */
#include "content/menu/MenuWidgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"

namespace MenuWidgets {

using namespace engine::ui;

RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor, engine::Vector2 offset, engine::Vector2 size) {
  RectTransform* rt = go.GetComponent<RectTransform>();
  // An existing rectangle is reused, so calling this again moves the object instead of adding a
  // second one.
  if (!rt) rt = &go.AddComponent<RectTransform>();
  rt->PlaceAt(anchor, offset, size);
  return *rt;
}

void AddFocusFrame(engine::GameObject& focusable, const MenuArt& art) {
  FocusOutline::AddTo(focusable, art.focusFrame).outset = 6;
}

Button& MakeButton(engine::GameObject& parent, const MenuArt& art, const std::string& name, const std::string& label,
                   float fontSize) {
  Button& button = WidgetFactory::CreateButton(parent, name, label);
  Image* image = button.gameObject().GetComponent<Image>();
  image->sprite = art.button;
  // White leaves the picture's own colours untinted; the Image is used unchecked, so the factory
  // button must carry one.
  image->color = engine::Color::White();
  button.transition = Transition::SpriteSwap;
  button.spriteState.pressedSprite = art.buttonPressed;
  // A button without a text child just skips this styling.
  if (Text* text = button.gameObject().GetComponentInChildren<Text>(true)) {
    text->fontSize = fontSize;
    text->color = {0.36f, 0.2f, 0.1f, 1};
  }
  AddFocusFrame(button.gameObject(), art);
  return button;
}

Text& MakeLabel(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize, bool bold) {
  Text& label = WidgetFactory::CreateText(parent, name, text, fontSize);
  label.bold = bold;
  return label;
}

}  // namespace MenuWidgets
