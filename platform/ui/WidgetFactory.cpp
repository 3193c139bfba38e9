/*
 * Builds ready-made widgets as small trees of scene objects, coloured from one shared palette.
 * Apart from the canvas and the event system, which get no parent, the builders start from Child,
 * which supplies the RectTransform, and then add graphics and the widget component. Inner parts
 * begin at a default size and are stretched or placed afterwards. Widgets with a value receive
 * their references first and the value last, without notifying.
 */
#include "platform/ui/WidgetFactory.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace engine::ui {

// Colours are copied when a widget is built, so a later change here reaches only widgets created
// after it.
WidgetFactory::Palette WidgetFactory::palette;

namespace {
GameObject& Child(GameObject& parent, const std::string& name, Vector2 size) {
  GameObject& go = parent.engine().CreateGameObject(name, &parent);
  go.AddComponent<RectTransform>().sizeDelta = size;
  return go;
}
}  // namespace

Canvas& WidgetFactory::CreateCanvas(Engine& engine, const std::string& name, int sortingOrder) {
  GameObject& go = engine.CreateGameObject(name);
  go.AddComponent<RectTransform>();
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

EventSystem& WidgetFactory::CreateEventSystem(Engine& engine) {
  return engine.CreateGameObject("EventSystem").AddComponent<EventSystem>();
}

RectTransform& WidgetFactory::CreateRect(GameObject& parent, const std::string& name) {
  return *Child(parent, name, {100, 100}).GetComponent<RectTransform>();
}

Image& WidgetFactory::CreateImage(GameObject& parent, const std::string& name, Color color, SpriteRef sprite) {
  Image& image = Child(parent, name, {100, 100}).AddComponent<Image>();
  image.color = color;
  image.sprite = std::move(sprite);
  return image;
}

Text& WidgetFactory::CreateText(GameObject& parent, const std::string& name, const std::string& text, float fontSize) {
  // Size 32 gives a box of 400 by 51.2; the widgets below stretch or place their labels anew.
  Text& label = Child(parent, name, {400, fontSize * 1.6f}).AddComponent<Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = palette.ink;
  return label;
}

Button& WidgetFactory::CreateButton(GameObject& parent, const std::string& name, const std::string& label) {
  GameObject& go = Child(parent, name, {320, 96});
  go.AddComponent<Image>().color = palette.accent;
  Button& button = go.AddComponent<Button>();
  // Labels let the pointer through by default, so a press on the text lands on the button's image.
  Text& text = CreateText(go, "Label", label, 36);
  text.gameObject().GetComponent<RectTransform>()->StretchToParent(12, 12, 0, 0);
  text.color = palette.onAccent;
  text.bold = true;
  return button;
}

Toggle& WidgetFactory::CreateToggle(GameObject& parent, const std::string& name, const std::string& label) {
  GameObject& go = Child(parent, name, {360, 64});
  go.AddComponent<Image>().color = Color::Clear();  // catches presses on the label too
  Toggle& toggle = go.AddComponent<Toggle>();
  Image& box = CreateImage(go, "Background", palette.track);
  box.gameObject().GetComponent<RectTransform>()->PlaceAt({0, 0.5f}, {0, 0}, {56, 56}, {0, 0.5f});
  Image& check = CreateImage(box.gameObject(), "Checkmark", palette.accent);
  check.gameObject().GetComponent<RectTransform>()->StretchToParent(10, 10, 10, 10);
  check.raycastTarget = false;
  Text& text = CreateText(go, "Label", label, 32);
  // The box takes the first 56 from the left, so starting at 72 leaves a gap of 16.
  text.gameObject().GetComponent<RectTransform>()->StretchToParent(72, 0, 0, 0);
  text.alignment = TextAlign::Left;
  toggle.SetTargetGraphic(&box);
  toggle.graphic = Ref<Graphic>(&check);
  // The toggle is off already, but this call still runs RefreshVisuals, which hides the new check
  // mark; SetIsOn(false) would return early and leave it showing.
  toggle.SetIsOnWithoutNotify(false);
  return toggle;
}

Slider& WidgetFactory::CreateSlider(GameObject& parent, const std::string& name, float minValue, float maxValue,
                                    float value) {
  GameObject& go = Child(parent, name, {480, 48});
  go.AddComponent<Image>().color = Color::Clear();  // the whole strip takes presses
  Slider& slider = go.AddComponent<Slider>();
  Image& track = CreateImage(go, "Background", palette.track);
  // Taking 14 off the top and bottom of the 48 high strip leaves a track 20 high; the fill area
  // has the same insets, so the fill lies over the track.
  track.gameObject().GetComponent<RectTransform>()->StretchToParent(0, 0, 14, 14);
  RectTransform& fillArea = CreateRect(go, "Fill Area");
  fillArea.StretchToParent(0, 0, 14, 14);
  Image& fill = CreateImage(fillArea.gameObject(), "Fill", palette.accent);
  RectTransform& handleArea = CreateRect(go, "Handle Slide Area");
  handleArea.StretchToParent();
  Image& handle = CreateImage(handleArea.gameObject(), "Handle", palette.ink);
  handle.gameObject().GetComponent<RectTransform>()->sizeDelta = {28, 0};
  slider.fillRect = Ref<RectTransform>(fill.gameObject().GetComponent<RectTransform>());
  slider.handleRect = Ref<RectTransform>(handle.gameObject().GetComponent<RectTransform>());
  slider.SetTargetGraphic(&handle);
  // The range goes in before the value, so that 50 in a range of 0 to 200 is taken as a quarter
  // and not held to the default maximum of 1.
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.SetValueWithoutNotify(value);
  return slider;
}

Dropdown& WidgetFactory::CreateDropdown(GameObject& parent, const std::string& name, std::vector<std::string> options) {
  GameObject& go = Child(parent, name, {420, 80});
  go.AddComponent<Image>().color = palette.field;
  Dropdown& dropdown = go.AddComponent<Dropdown>();
  Text& caption = CreateText(go, "Label", "", 32);
  caption.gameObject().GetComponent<RectTransform>()->StretchToParent(24, 64, 0, 0);
  caption.alignment = TextAlign::Left;
  Text& arrow = CreateText(go, "Arrow", "v", 32);
  // The arrow spans 16 to 56 in from the right edge; the caption stops at 64, which leaves 8
  // between them.
  arrow.gameObject().GetComponent<RectTransform>()->PlaceAt({1, 0.5f}, {-16, 0}, {40, 40}, {1, 0.5f});
  arrow.bold = true;
  dropdown.captionText = Ref<Text>(&caption);
  dropdown.options = std::move(options);
  dropdown.SetValueWithoutNotify(0);
  return dropdown;
}

ScrollRect& WidgetFactory::CreateScrollList(GameObject& parent, const std::string& name, float spacing) {
  GameObject& go = Child(parent, name, {600, 480});
  go.AddComponent<Image>().color = palette.panel;
  go.AddComponent<RectMask>();
  ScrollRect& scroll = go.AddComponent<ScrollRect>();
  RectTransform& content = CreateRect(go, "Content");
  // Anchored across the top edge with the pivot at the top, the content keeps the list's width and
  // grows downwards as its height changes.
  content.anchorMin = {0, 1};
  content.anchorMax = {1, 1};
  content.pivot = {0.5f, 1};
  content.anchoredPosition = {0, 0};
  content.sizeDelta = {0, 0};
  auto& layout = content.gameObject().AddComponent<VerticalLayoutGroup>();
  layout.spacing = spacing;
  layout.padding = {12, 12, 12, 12};
  // Rows are stretched to the content's width but keep their own heights. The fitter then sizes
  // the content to the total: two 96 high buttons with a spacing of 8 need 12 + 96 + 8 + 96 + 12 =
  // 224.
  layout.childControlWidth = true;
  layout.childForceExpandWidth = true;
  layout.childControlHeight = false;
  content.gameObject().AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
  scroll.content = Ref<RectTransform>(&content);
  // The list's own rectangle is the viewport and also carries the mask, so scrolling and clipping
  // go by the same bounds.
  scroll.viewport = Ref<RectTransform>(go.GetComponent<RectTransform>());
  return scroll;
}

}  // namespace engine::ui
