/*
 * Builds a demonstration scene in code: a camera, an event system and one canvas, then the widgets
 * at fixed canvas positions. Button, toggle, slider and dropdown report through listeners that
 * write into a label beside them. The listeners hold Ref handles and test them before use, so a
 * label that is gone is skipped. The first label texts are written by hand, since no listener has
 * run yet, and must agree with the widgets' starting values. The returned struct carries handles
 * to the parts for later use.
 */
#include "platform/ui/WidgetGallery.h"

#include <string>

#include "platform/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetFactory.h"

namespace engine::ui {

namespace {

// The lookup is dereferenced unchecked, so the component's object must carry a RectTransform, as
// the factory's widgets do.
RectTransform& RectOf(Component& c) { return *c.gameObject().GetComponent<RectTransform>(); }

// Places a widget by its top-left corner, in canvas pixels from the canvas's top-left.
void PlaceTopLeft(Component& c, float x, float yFromTop, Vector2 size) {
  // The anchor and the pivot are both the top-left corner. Height grows upwards, so the distance
  // down is negated: 180 from the top becomes y = -180.
  RectOf(c).PlaceAt({0, 1}, {x, -yFromTop}, size, {0, 1});
}

}  // namespace

WidgetGallery WidgetGallery::Build(Engine& engine) {
  using F = WidgetFactory;
  WidgetGallery g;
  engine.CreateGameObject("Main Camera").AddComponent<Camera>();
  g.events = Ref<EventSystem>(&F::CreateEventSystem(engine));
  Canvas& canvas = F::CreateCanvas(engine, "Gallery Canvas");
  g.canvas = Ref<Canvas>(&canvas);
  GameObject& root = canvas.gameObject();

  Image& panel = F::CreateImage(root, "Panel", F::palette.panel);
  RectOf(panel).StretchToParent(40, 40, 40, 40);
  // The panel is a backdrop under the other widgets, so it stays out of pointer hits.
  panel.raycastTarget = false;

  Text& title = F::CreateText(root, "Title", "Widget gallery", 56);
  PlaceTopLeft(title, 80, 60, {900, 80});
  title.alignment = TextAlign::Left;
  title.bold = true;
  g.title = Ref<Text>(&title);

  // Buttons.
  Button& button = F::CreateButton(root, "Button", "Press me");
  PlaceTopLeft(button, 80, 180, {320, 96});
  Text& clicks = F::CreateText(root, "Click Label", "Not pressed yet", 32);
  PlaceTopLeft(clicks, 440, 190, {480, 80});
  clicks.alignment = TextAlign::Left;
  // The count lives inside the listener, which is why the lambda is mutable. The first press
  // writes "Pressed 1 time", the second "Pressed 2 times".
  button.onClick.AddListener([label = Ref<Text>(&clicks), n = 0]() mutable {
    ++n;
    if (label) label->text = "Pressed " + std::to_string(n) + (n == 1 ? " time" : " times");
  });
  g.button = Ref<Button>(&button);
  g.clickLabel = Ref<Text>(&clicks);

  Button& disabled = F::CreateButton(root, "Disabled Button", "Disabled");
  PlaceTopLeft(disabled, 80, 300, {320, 96});
  disabled.interactable = false;
  g.disabledButton = Ref<Button>(&disabled);

  // Toggle.
  Toggle& toggle = F::CreateToggle(root, "Toggle", "Sound");
  PlaceTopLeft(toggle, 80, 430, {360, 64});
  Text& toggleLabel = F::CreateText(root, "Toggle Label", "off", 32);
  PlaceTopLeft(toggleLabel, 440, 430, {200, 64});
  toggleLabel.alignment = TextAlign::Left;
  toggle.onValueChanged.AddListener([label = Ref<Text>(&toggleLabel)](bool on) {
    if (label) label->text = on ? "on" : "off";
  });
  g.toggle = Ref<Toggle>(&toggle);
  g.toggleLabel = Ref<Text>(&toggleLabel);

  // Slider driving a fill bar.
  Slider& slider = F::CreateSlider(root, "Slider", 0, 100, 40);
  slider.wholeNumbers = true;
  PlaceTopLeft(slider, 80, 540, {480, 48});
  Text& sliderLabel = F::CreateText(root, "Slider Label", "Volume: 40", 32);
  PlaceTopLeft(sliderLabel, 600, 532, {320, 64});
  sliderLabel.alignment = TextAlign::Left;
  Image& barBack = F::CreateImage(root, "Bar", F::palette.track);
  PlaceTopLeft(barBack, 80, 620, {480, 40});
  Image& bar = F::CreateImage(barBack.gameObject(), "Bar Fill", F::palette.accent);
  // The fill is a child of the track and covers it, so a fill amount is a share of the track's 480
  // pixels: 0.4 shows 192 of them, matching the slider's start at 40 of 100.
  RectOf(bar).StretchToParent();
  bar.fillMethod = FillMethod::Horizontal;
  bar.SetFillAmount(0.4f);
  slider.onValueChanged.AddListener([label = Ref<Text>(&sliderLabel), fill = Ref<Image>(&bar)](float v) {
    // The cast drops any fraction, so the text relies on wholeNumbers. A value of 75 gives
    // "Volume: 75" and a fill of 0.75; the divisor must stay equal to the slider's maximum.
    if (label) label->text = "Volume: " + std::to_string(static_cast<int>(v));
    if (fill) fill->SetFillAmount(v / 100.0f);
  });
  g.slider = Ref<Slider>(&slider);
  g.sliderLabel = Ref<Text>(&sliderLabel);
  g.fillBar = Ref<Image>(&bar);

  // Dropdown.
  Dropdown& dropdown = F::CreateDropdown(root, "Dropdown", {"1280 x 720", "1600 x 900", "1920 x 1080", "2560 x 1440"});
  PlaceTopLeft(dropdown, 80, 700, {420, 80});
  // Repeats the first option by hand; change the two together.
  Text& dropdownLabel = F::CreateText(root, "Dropdown Label", "Chosen: 1280 x 720", 32);
  PlaceTopLeft(dropdownLabel, 540, 708, {480, 64});
  dropdownLabel.alignment = TextAlign::Left;
  // The dropdown is captured too, so that the option's text is read when the choice changes, not
  // when the listener is added.
  dropdown.onValueChanged.AddListener([label = Ref<Text>(&dropdownLabel), d = Ref<Dropdown>(&dropdown)](int i) {
    if (label && d) label->text = "Chosen: " + d->options[static_cast<std::size_t>(i)];
  });
  g.dropdown = Ref<Dropdown>(&dropdown);
  g.dropdownLabel = Ref<Text>(&dropdownLabel);

  // A scrolling list of rows.
  ScrollRect& list = F::CreateScrollList(root, "List");
  PlaceTopLeft(list, 1100, 180, {640, 480});
  // Rows go under the content object, whose layout group stacks them, and not under the list
  // itself.
  GameObject& content = list.content->gameObject();
  for (int i = 0; i < kListRows; ++i) {
    Image& row = F::CreateImage(content, "Row " + std::to_string(i), i % 2 ? Color(1, 1, 1, 1) : Color(0.97f, 0.9f, 0.8f, 1));
    // Only the height counts here, as the layout group sets the width. Twenty rows of 64 with 19
    // gaps of 8 need 1432 pixels, well over the 480 in view, so the list has something to scroll.
    RectOf(row).sizeDelta = {0, 64};
    Text& text = F::CreateText(row.gameObject(), "Label", "Cat #" + std::to_string(i + 1), 30);
    RectOf(text).StretchToParent(20, 20, 0, 0);
    text.alignment = TextAlign::Left;
  }
  g.list = Ref<ScrollRect>(&list);

  // A grid of colour swatches.
  RectTransform& gridRect = F::CreateRect(root, "Grid");
  gridRect.PlaceAt({0, 1}, {1100, -700}, {640, 300}, {0, 1});
  auto& grid = gridRect.gameObject().AddComponent<GridLayoutGroup>();
  grid.cellSize = {96, 96};
  grid.spacing = {12, 12};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Five cells of 96 with four gaps of 12 take 528 of the 640 pixels; nine swatches make two rows,
  // 204 high.
  grid.constraintCount = 5;
  for (int i = 0; i < kSwatches; ++i) {
    // Runs from 0 at the first swatch to 1 at the last, so kSwatches must be at least 2. Swatch 4
    // of 0..8 gets 0.5, hence green 0.725 and blue 0.6.
    float t = static_cast<float>(i) / static_cast<float>(kSwatches - 1);
    F::CreateImage(gridRect.gameObject(), "Swatch " + std::to_string(i), Color(0.95f, 0.55f + 0.35f * t, 0.35f + 0.5f * t, 1));
  }
  g.grid = Ref<GridLayoutGroup>(&grid);
  return g;
}

}  // namespace engine::ui
