/*
 * Builds the main scene's widgets in small layers: Rect makes a placed object, Picture and Label
 * put an image or a text on it, and the two button builders add a Button to a picture. Each
 * builder attaches its piece to the given parent and returns a reference the caller can adjust
 * further.
 */
#include "content/mainscene/WindowKit.h"

#include "content/mainscene/InterfaceArt.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::GameObject;

GameObject& WindowKit::Rect(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& go = parent.engine().CreateGameObject(name, &parent);
  go.AddComponent<engine::ui::RectTransform>().PlaceAt(place.anchor, place.position, place.size, place.pivot);
  return go;
}

engine::ui::Image& WindowKit::Picture(GameObject& parent, const std::string& name, engine::SpriteRef sprite,
                                      const Place& place) {
  auto& image = Rect(parent, name, place).AddComponent<engine::ui::Image>();
  image.sprite = std::move(sprite);
  return image;
}

// Returns the image of the inner panel, so callers reach the window itself through the panel's
// parent. The window is left active; hiding it is up to the caller. The child's name must stay
// "Panel", because PanelOf searches for it.
engine::ui::Image& WindowKit::DimmedPanel(GameObject& canvas, const std::string& name, engine::SpriteRef sprite,
                                          const Place& place) {
  GameObject& window = canvas.engine().CreateGameObject(name, &canvas);
  window.AddComponent<engine::ui::RectTransform>().StretchToParent();
  window.AddComponent<engine::ui::Image>().color = kDim;
  return Picture(window, "Panel", std::move(sprite), place);
}

// Looks at direct children only and takes the first match.
GameObject& WindowKit::PanelOf(GameObject& window) {
  for (GameObject* child : window.transform().children())
    if (child->name == "Panel") return *child;
  return window;
}

engine::ui::Text& WindowKit::Label(GameObject& parent, const std::string& name, const std::string& text,
                                   float fontSize, const Place& place) {
  auto& label = Rect(parent, name, place).AddComponent<engine::ui::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = kInk;
  return label;
}

engine::ui::Button& WindowKit::TextButton(GameObject& parent, const std::string& name, const std::string& label,
                                          engine::SpriteRef sprite, const InterfaceArt& art, const Place& place,
                                          float fontSize) {
  engine::ui::Image& image = Picture(parent, name, std::move(sprite), place);
  auto& button = image.gameObject().AddComponent<engine::ui::Button>();
  // Pressing and disabling swap the picture. No highlighted picture is set here, so the focus
  // frame added below is what marks the focused button.
  button.transition = engine::ui::Transition::SpriteSwap;
  button.spriteState.pressedSprite = art.buttonPressed;
  button.spriteState.disabledSprite = art.buttonDisabled;
  engine::ui::Text& text = Label(image.gameObject(), "Label", label, fontSize, {});
  // Replaces the default 100 by 100 Place passed above: the label now follows the button's size,
  // with small insets.
  text.gameObject().GetComponent<engine::ui::RectTransform>()->StretchToParent(10, 10, 8, 2);
  text.color = kOnButton;
  text.bold = true;
  AddFocusFrame(button.gameObject(), art);
  return button;
}

engine::ui::Button& WindowKit::IconButton(GameObject& parent, const std::string& name, engine::SpriteRef icon,
                                          const InterfaceArt& art, const Place& place) {
  engine::ui::Image& image = Picture(parent, name, std::move(icon), place);
  image.preserveAspect = true;
  auto& button = image.gameObject().AddComponent<engine::ui::Button>();
  // An icon has no pressed picture of its own, so these tints give the feedback: slightly warmer
  // when highlighted, darker when pressed.
  button.colors.highlightedColor = {1, 0.97f, 0.9f, 1};
  button.colors.pressedColor = {0.85f, 0.8f, 0.75f, 1};
  AddFocusFrame(button.gameObject(), art);
  return button;
}

void WindowKit::AddFocusFrame(GameObject& focusable, const InterfaceArt& art) {
  engine::ui::FocusOutline::AddTo(focusable, art.focusFrame);
}

// Anchor and pivot are both the top-right corner, so the 56 pixel badge sits 14 pixels inside the
// panel's top and right edges.
engine::ui::Button& WindowKit::CloseButton(GameObject& panel, const InterfaceArt& art) {
  return IconButton(panel, "Close", art.iconClose, art, {{1, 1}, {-14, -14}, {56, 56}, {1, 1}});
}
