/*
 * Assembles styled widgets from engine components, so that callers supply only a parent, art and a
 * position. Most pieces are layered: Rect makes a placed object, Picture and Label put an image or
 * text on it, and the buttons, windows and dialog are built on those. Other pieces start from the
 * engine's WidgetFactory and have their sprites and colours replaced afterwards. Each focusable
 * control passes through AddFocusFrame. Windows rely on a fixed shape, a screen object with a
 * child called "Panel", which DimmedPanel creates and both PanelOf and ConfirmDialog depend on.
 */
#include "content/ui/WidgetKit.h"

#include "content/BoardContent.h"
#include "content/mainscene/InterfaceArt.h"
#include "content/menu/MenuArt.h"
#include "content/ui/Palette.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ConfirmDialog.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"
#include "platform/ui/WidgetFactory.h"

using engine::GameObject;
namespace ui = engine::ui;

namespace WidgetKit {

// The face table is held by shared_ptr, so making a ButtonArt for a kit call does not copy the
// table.
ButtonArt::ButtonArt(const InterfaceArt& art)
    : pressed(art.buttonPressed), disabled(art.buttonDisabled), focusFrame(art.focusFrame), faces(art.buttonFaces) {}
ButtonArt::ButtonArt(const BoardContent& art)
    : pressed(art.buttonPressed), disabled(art.buttonDisabled), focusFrame(art.focusFrame), faces(art.buttonFaces) {}
ButtonArt::ButtonArt(const MenuArt& art)
    : pressed(art.buttonPressed), focusFrame(art.focusFrame), faces(art.buttonFaces) {}

namespace {

// Moves a button's label down while its face is pressed: a pressed face sits lower (6 of
// the face's 96 pixels), and a label that stayed put would float above it.
class SinkLabelWhenPressed : public engine::Behaviour<SinkLabelWhenPressed> {
 public:
  engine::Ref<ui::Button> button;
  engine::Ref<ui::RectTransform> label;

  // Acts only when the pressed state differs from `sunk_`, so the label moves once per press and
  // once per release, not every frame. A missing button counts as not pressed.
  void Update() override {
    const bool pressed = button && button->currentSelectionState() == ui::SelectionState::Pressed;
    if (pressed == sunk_ || !label || !button) return;
    const auto* rect = button->gameObject().GetComponent<ui::RectTransform>();
    // The shift follows the button's current height: one 80 units tall sinks its label by 80 × 6 /
    // 96 = 5, one 62 tall by 3.875.
    const float sink = rect ? rect->canvasRect().height * kSinkOfHeight : 0;
    engine::Vector2 at = label->anchoredPosition;
    // A relative move keeps whatever offset the label was laid out with. The release adds back
    // what the press took, which restores the position as long as the button's height has not
    // changed in between.
    at.y += pressed ? -sink : sink;
    label->anchoredPosition = at;
    sunk_ = pressed;
  }
  // A button hidden while pressed gets no Update to see the release, so the label is raised here.
  // Without this it would stay low, and the next press would sink it further.
  void OnDisable() override {
    if (sunk_ && label && button)
      if (const auto* rect = button->gameObject().GetComponent<ui::RectTransform>()) {
        engine::Vector2 at = label->anchoredPosition;
        at.y += rect->canvasRect().height * kSinkOfHeight;
        label->anchoredPosition = at;
      }
    sunk_ = false;
  }
  void VisitRefs(engine::RefVisitor& v) override {
    v(button);
    v(label);
  }

 private:
  static constexpr float kSinkOfHeight = 6.0f / 96.0f;
  // True while the label is lowered, which means exactly one shift is waiting to be undone.
  bool sunk_ = false;
};

// Hover and pressed by the face the button shows at the time; the art's pressed picture for
// a face the art script drew no states for.
void GiveFaceStates(ui::Button& button, const ButtonArt& art) {
  button.transition = ui::Transition::SpriteSwap;
  // Edited as a copy and written back, so the state sprites not named here keep their values.
  ui::SpriteState states = button.spriteState;
  states.pressedSprite = art.pressed;
  states.disabledSprite = art.disabled;
  button.spriteState = states;
  button.spritesByFace = art.faces;
}

// The label's object must already have a RectTransform, because the result of the lookup is
// dereferenced directly.
void SinkWithFace(ui::Button& button, ui::Text& label) {
  auto& sink = button.gameObject().AddComponent<SinkLabelWhenPressed>();
  sink.button = button;
  sink.label = engine::Ref<ui::RectTransform>(*label.gameObject().GetComponent<ui::RectTransform>());
}

}  // namespace

GameObject& Rect(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& go = parent.engine().CreateGameObject(name, &parent);
  PlaceAt(go, place);
  return go;
}

// Reuses a RectTransform that is already there and adds one otherwise, so it serves both the bare
// objects from Rect and the finished ones from the widget factory.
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
  GiveFaceStates(button, art);
  if (!label.empty()) {
    ui::Text& text = Label(go, "Label", label, fontSize, {});
    // The margins run left, right, bottom, top, and replace the default place given above. With 8
    // below and 2 above, the label's centre lies 3 units over the button's: on a button 62 tall it
    // spans 8 to 60, centred on 34 instead of 31.
    text.gameObject().GetComponent<ui::RectTransform>()->StretchToParent(10, 10, 8, 2);
    text.color = Palette::kOnButton;
    text.bold = true;
    SinkWithFace(button, text);
  }
  AddFocusFrame(go, art);
  return button;
}

ui::Button& MenuButton(GameObject& parent, const MenuArt& art, const std::string& name, const std::string& label,
                       float fontSize) {
  ui::Button& button = ui::WidgetFactory::CreateButton(parent, name, label);
  ui::Image* image = button.gameObject().GetComponent<ui::Image>();
  image->sprite = art.button;
  // White leaves the sprite in its own colours instead of tinting it with the factory's.
  image->color = engine::Color::White();
  GiveFaceStates(button, art);
  // The search includes inactive children. A button without a text simply gets no label styling
  // and no sinking.
  if (ui::Text* text = button.gameObject().GetComponentInChildren<ui::Text>(true)) {
    text->fontSize = fontSize;
    text->color = Palette::kButtonInk;
    SinkWithFace(button, *text);
  }
  AddFocusFrame(button.gameObject(), art);
  return button;
}

// Takes only the focus frame from `art`: the icon is the whole face, so the states are shown by
// tinting it and no sprites are swapped.
ui::Button& IconButton(GameObject& parent, const std::string& name, engine::SpriteRef icon, const ButtonArt& art,
                       const Place& place) {
  ui::Image& image = Picture(parent, name, std::move(icon), place);
  image.preserveAspect = true;
  auto& button = image.gameObject().AddComponent<ui::Button>();
  ui::ColorBlock tints = button.colors;
  tints.highlightedColor = {1, 0.97f, 0.9f, 1};
  tints.pressedColor = {0.85f, 0.8f, 0.75f, 1};
  button.colors = tints;
  AddFocusFrame(button.gameObject(), art);
  return button;
}

ui::Slider& SliderBar(GameObject& parent, const MenuArt& art, const std::string& name, float minValue, float maxValue,
                      float value) {
  ui::Slider& slider = ui::WidgetFactory::CreateSlider(parent, name, minValue, maxValue, value);
  // Accepts a null rect and returns null when there is no image to change, so a slider lacking a
  // part is still usable.
  auto recolour = [](ui::RectTransform* rect, engine::SpriteRef sprite) -> ui::Image* {
    ui::Image* image = rect ? rect->gameObject().GetComponent<ui::Image>() : nullptr;
    if (image) {
      image->sprite = std::move(sprite);
      image->color = engine::Color::White();
    }
    return image;
  };
  // The track is looked up by the name the factory gives it, while the fill and the handle are
  // reached through the slider's own references.
  for (GameObject* child : slider.gameObject().transform().children())
    if (child->name == "Background") recolour(child->GetComponent<ui::RectTransform>(), art.sliderTrack);
  recolour(slider.fillRect.get(), art.sliderFill);
  if (ui::Image* handle = recolour(slider.handleRect.get(), art.sliderHandle)) {
    handle->preserveAspect = true;
    // A round knob as tall as the strip, standing over the track's ends.
    slider.handleRect->sizeDelta = {48, 0};
  }
  ui::ColorBlock tints = slider.colors;
  tints.highlightedColor = {1, 0.93f, 0.82f, 1};
  tints.pressedColor = {0.9f, 0.82f, 0.72f, 1};
  slider.colors = tints;
  AddFocusFrame(slider.gameObject(), art);
  return slider;
}

ui::Dropdown& DropdownField(GameObject& parent, const MenuArt& art, const std::string& name,
                            std::vector<std::string> options) {
  ui::Dropdown& dropdown = ui::WidgetFactory::CreateDropdown(parent, name, std::move(options));
  for (GameObject* child : dropdown.gameObject().transform().children())
    if (child->name == "Arrow") child->SetActive(false);  // the factory's letter stands aside for the picture
  // Anchor and pivot are both on the right edge, so the picture covers the strip from 60 to 14
  // units inside the field's right end. As an Illustration it lets presses through to the dropdown
  // under it.
  Illustration(dropdown.gameObject(), "ArrowPicture", art.dropdownArrow, {{1, 0.5f}, {-14, 0}, {46, 46}, {1, 0.5f}});
  AddFocusFrame(dropdown.gameObject(), art);
  return dropdown;
}

void AddFocusFrame(GameObject& focusable, const ButtonArt& art) { ui::FocusOutline::AddTo(focusable, art.focusFrame); }

// Returns the panel's image, not the window. A caller that has to show or hide the window must go
// up to the panel's parent, as ConfirmDialog does.
ui::Image& DimmedPanel(GameObject& canvas, const std::string& name, engine::SpriteRef sprite, const Place& place) {
  GameObject& window = canvas.engine().CreateGameObject(name, &canvas);
  window.AddComponent<ui::RectTransform>().StretchToParent();
  window.AddComponent<ui::Image>().color = Palette::kDim;
  return Picture(window, "Panel", std::move(sprite), place);
}

// Looks at direct children only, and depends on the name that DimmedPanel gives the panel.
GameObject& PanelOf(GameObject& window) {
  for (GameObject* child : window.transform().children())
    if (child->name == "Panel") return *child;
  return window;
}

ui::Button& CloseButton(GameObject& panel, const InterfaceArt& art) {
  // With the pivot in its own top-right corner, the 56-unit badge sits 14 units in from the
  // panel's top and right edges.
  return IconButton(panel, "Close", art.iconClose, art, {{1, 1}, {-14, -14}, {56, 56}, {1, 1}});
}

ui::ConfirmDialog& ConfirmDialog(GameObject& canvas, const std::string& name, engine::SpriteRef panel,
                                 engine::SpriteRef yesFace, engine::SpriteRef noFace, const ButtonArt& art,
                                 const std::string& yes, const std::string& no) {
  // The dialog art's buttons start 196 px below its top, on a panel 560 x 300 on the canvas.
  constexpr float kWidth = 560, kHeight = 300, kButtonsTop = 196;
  GameObject& box = DimmedPanel(canvas, name, std::move(panel), {{0.5f, 0.5f}, {0, 0}, {kWidth, kHeight}}).gameObject();
  GameObject& window = *box.transform().parent();
  // The question starts 28 below the panel's top and is 196 - 44 = 152 tall, so it ends at 180, 16
  // units above the buttons. Its width of 480 leaves 40 on each side.
  ui::Text& question =
      Label(box, "Question", "", 30, {{0.5f, 1}, {0, -28}, {kWidth - 80, kButtonsTop - 44}, {0.5f, 1}});
  question.bold = true;
  // The middle of the strip below kButtonsTop: (300 - 196) / 2 = 52 from the panel's bottom, so
  // buttons 62 tall cover 21 to 83. At x -104 and 104 with a width of 176, they stand 32 units
  // apart.
  const float buttonsY = (kHeight - kButtonsTop) / 2;
  ui::Button& yesButton =
      TextButton(box, "YesButton", yes, std::move(yesFace), art, {{0.5f, 0}, {-104, buttonsY}, {176, 62}}, 27);
  ui::Button& noButton =
      TextButton(box, "NoButton", no, std::move(noFace), art, {{0.5f, 0}, {104, buttonsY}, {176, 62}}, 27);
  // Placed on the window, not on the box, so the dialog sits on the object that is switched on and
  // off as a whole.
  auto& dialog = window.AddComponent<ui::ConfirmDialog>();
  dialog.question = question;
  dialog.yesButton = yesButton;
  dialog.noButton = noButton;
  yesButton.onClick.Add(&dialog, &ui::ConfirmDialog::AnswerYes);
  noButton.onClick.Add(&dialog, &ui::ConfirmDialog::AnswerNo);
  // Switched off last, once the dialog has its references and both answers are connected.
  window.SetActive(false);
  return dialog;
}

ui::VirtualList& CardList(GameObject& parent, const std::string& name, float left, float right, float bottom,
                          float top) {
  GameObject& go = Rect(parent, name, {});
  go.GetComponent<ui::RectTransform>()->StretchToParent(left, right, bottom, top);
  // Clear, but it catches drags and the wheel over the gaps between cards.
  go.AddComponent<ui::Image>().color = engine::Color::Clear();
  // Clips the cards that scroll past the list's edges.
  go.AddComponent<ui::RectMask>();
  ui::ScrollRect& scroll = go.AddComponent<ui::ScrollRect>();
  GameObject& content = go.engine().CreateGameObject("Content", &go);
  scroll.content = engine::Ref<ui::RectTransform>(content.AddComponent<ui::RectTransform>());
  // The list's own rectangle is the viewport, and "Content" is the child that moves inside it.
  // Content is left empty here.
  scroll.viewport = engine::Ref<ui::RectTransform>(*go.GetComponent<ui::RectTransform>());
  ui::VirtualList& list = go.AddComponent<ui::VirtualList>();
  list.scroll = engine::Ref<ui::ScrollRect>(scroll);
  return list;
}

}  // namespace WidgetKit
