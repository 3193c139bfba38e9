#include "content/ui/WidgetKit.h"

#include "content/BoardContent.h"
#include "content/mainscene/InterfaceArt.h"
#include "content/menu/MenuArt.h"
#include "content/ui/Palette.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ConfirmDialog.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace WidgetKit {

ButtonArt::ButtonArt(const InterfaceArt& art)
    : pressed(art.buttonPressed), disabled(art.buttonDisabled), focusFrame(art.focusFrame) {}
ButtonArt::ButtonArt(const BoardContent& art)
    : pressed(art.buttonPressed), disabled(art.buttonDisabled), focusFrame(art.focusFrame) {}
ButtonArt::ButtonArt(const MenuArt& art) : pressed(art.buttonPressed), focusFrame(art.focusFrame) {}

GameObject& Rect(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& go = parent.engine().CreateGameObject(name, &parent);
  PlaceAt(go, place);
  return go;
}

ui::RectTransform& PlaceAt(GameObject& go, const Place& place) {
  auto* rect = go.GetComponent<ui::RectTransform>();
  if (!rect) rect = &go.AddComponent<ui::RectTransform>();
  rect->PlaceAt(place.anchor, place.position, place.size, place.pivot);
  return *rect;
}

ui::Image& Picture(GameObject& parent, const std::string& name, engine::SpriteRef sprite, const Place& place) {
  auto& image = Rect(parent, name, place).AddComponent<ui::Image>();
  image.sprite = std::move(sprite);
  return image;
}

ui::Image& Illustration(GameObject& parent, const std::string& name, engine::SpriteRef sprite, const Place& place) {
  ui::Image& image = Picture(parent, name, std::move(sprite), place);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

ui::Text& Label(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                const Place& place) {
  auto& label = Rect(parent, name, place).AddComponent<ui::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = Palette::kInk;
  return label;
}

ui::Text& MenuLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize, bool bold) {
  ui::Text& label = ui::WidgetFactory::CreateText(parent, name, text, fontSize);
  label.color = Palette::kInk;
  label.bold = bold;
  return label;
}

ui::Button& TextButton(GameObject& parent, const std::string& name, const std::string& label, engine::SpriteRef face,
                       const ButtonArt& art, const Place& place, float fontSize) {
  GameObject& go = Picture(parent, name, std::move(face), place).gameObject();
  auto& button = go.AddComponent<ui::Button>();
  button.transition = ui::Transition::SpriteSwap;
  button.spriteState.pressedSprite = art.pressed;
  button.spriteState.disabledSprite = art.disabled;
  if (!label.empty()) {
    ui::Text& text = Label(go, "Label", label, fontSize, {});
    text.gameObject().GetComponent<ui::RectTransform>()->StretchToParent(10, 10, 8, 2);
    text.color = Palette::kOnButton;
    text.bold = true;
  }
  AddFocusFrame(go, art);
  return button;
}

ui::Button& MenuButton(GameObject& parent, const MenuArt& art, const std::string& name, const std::string& label,
                       float fontSize) {
  ui::Button& button = ui::WidgetFactory::CreateButton(parent, name, label);
  ui::Image* image = button.gameObject().GetComponent<ui::Image>();
  image->sprite = art.button;
  image->color = engine::Color::White();
  button.transition = ui::Transition::SpriteSwap;
  button.spriteState.pressedSprite = art.buttonPressed;
  if (ui::Text* text = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
    text->fontSize = fontSize;
    text->color = Palette::kButtonInk;
  }
  AddFocusFrame(button.gameObject(), art);
  return button;
}

ui::Button& IconButton(GameObject& parent, const std::string& name, engine::SpriteRef icon, const ButtonArt& art,
                       const Place& place) {
  ui::Image& image = Picture(parent, name, std::move(icon), place);
  image.preserveAspect = true;
  auto& button = image.gameObject().AddComponent<ui::Button>();
  button.colors.highlightedColor = {1, 0.97f, 0.9f, 1};
  button.colors.pressedColor = {0.85f, 0.8f, 0.75f, 1};
  AddFocusFrame(button.gameObject(), art);
  return button;
}

void AddFocusFrame(GameObject& focusable, const ButtonArt& art) { ui::FocusOutline::AddTo(focusable, art.focusFrame); }

ui::Image& DimmedPanel(GameObject& canvas, const std::string& name, engine::SpriteRef sprite, const Place& place) {
  GameObject& window = canvas.engine().CreateGameObject(name, &canvas);
  window.AddComponent<ui::RectTransform>().StretchToParent();
  window.AddComponent<ui::Image>().color = Palette::kDim;
  return Picture(window, "Panel", std::move(sprite), place);
}

GameObject& PanelOf(GameObject& window) {
  for (GameObject* child : window.transform().children())
    if (child->name == "Panel") return *child;
  return window;
}

ui::Button& CloseButton(GameObject& panel, const InterfaceArt& art) {
  return IconButton(panel, "Close", art.iconClose, art, {{1, 1}, {-14, -14}, {56, 56}, {1, 1}});
}

ui::ConfirmDialog& ConfirmDialog(GameObject& canvas, const std::string& name, engine::SpriteRef panel,
                                 engine::SpriteRef yesFace, engine::SpriteRef noFace, const ButtonArt& art,
                                 const std::string& yes, const std::string& no) {
  // The dialog art's buttons start 196 px below its top, on a panel 560 x 300 on the canvas.
  constexpr float kWidth = 560, kHeight = 300, kButtonsTop = 196;
  GameObject& box = DimmedPanel(canvas, name, std::move(panel), {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}}).gameObject();
  GameObject& window = *box.transform().parent();
  ui::Text& question =
      Label(box, "Question", "", 30, {{0.5f, 1}, {0, -28}, {kWidth - 80, kButtonsTop - 44}, {0.5f, 1}});
  question.bold = true;
  const float buttonsY = (kHeight - kButtonsTop) / 2;
  ui::Button& yesButton =
      TextButton(box, "YesButton", yes, std::move(yesFace), art, {{0.5f, 0}, {-104, buttonsY}, {176, 62}}, 27);
  ui::Button& noButton =
      TextButton(box, "NoButton", no, std::move(noFace), art, {{0.5f, 0}, {104, buttonsY}, {176, 62}}, 27);
  auto& dialog = window.AddComponent<ui::ConfirmDialog>();
  dialog.question = question;
  dialog.yesButton = yesButton;
  dialog.noButton = noButton;
  yesButton.onClick.Add(&dialog, &ui::ConfirmDialog::AnswerYes);
  noButton.onClick.Add(&dialog, &ui::ConfirmDialog::AnswerNo);
  window.SetActive(false);
  return dialog;
}

ui::VirtualList& CardList(GameObject& parent, const std::string& name, float left, float right, float bottom,
                          float top) {
  GameObject& go = Rect(parent, name, {});
  go.GetComponent<ui::RectTransform>()->StretchToParent(left, right, bottom, top);
  // Clear, but it catches drags and the wheel over the gaps between cards.
  go.AddComponent<ui::Image>().color = engine::Color::Clear();
  go.AddComponent<ui::RectMask>();
  ui::ScrollRect& scroll = go.AddComponent<ui::ScrollRect>();
  GameObject& content = go.engine().CreateGameObject("Content", &go);
  scroll.content = engine::Ref<ui::RectTransform>(content.AddComponent<ui::RectTransform>());
  scroll.viewport = engine::Ref<ui::RectTransform>(*go.GetComponent<ui::RectTransform>());
  ui::VirtualList& list = go.AddComponent<ui::VirtualList>();
  list.scroll = engine::Ref<ui::ScrollRect>(scroll);
  return list;
}

}  // namespace WidgetKit
