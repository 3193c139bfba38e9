#pragma once
#include "platform/Engine.h"

namespace engine::ui {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class GridLayoutGroup;
class Image;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// A scene with one of each widget, each wired to a label that shows what it did: a way to
// look at the widgets under a real window, and a fixture for the widget tests.
struct WidgetGallery {
  Ref<Canvas> canvas;
  Ref<EventSystem> events;
  Ref<Text> title;
  Ref<Button> button;           // counts its clicks into clickLabel
  Ref<Text> clickLabel;
  Ref<Button> disabledButton;   // not interactable
  Ref<Toggle> toggle;           // writes "on"/"off" into toggleLabel
  Ref<Text> toggleLabel;
  Ref<Slider> slider;           // 0..100 whole numbers, into sliderLabel and fillBar
  Ref<Text> sliderLabel;
  Ref<Image> fillBar;
  Ref<Dropdown> dropdown;       // writes the chosen option into dropdownLabel
  Ref<Text> dropdownLabel;
  Ref<ScrollRect> list;         // kListRows rows
  Ref<GridLayoutGroup> grid;    // kSwatches colour swatches

  static constexpr int kListRows = 20;
  static constexpr int kSwatches = 9;

  // Places the gallery's objects (a camera, an event system, a canvas) in the engine; usable
  // as a scene builder.
  static WidgetGallery Build(Engine& engine);
};

}  // namespace engine::ui
