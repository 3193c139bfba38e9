#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace engine::ui {

class Button;
class Canvas;
class Dropdown;
class EventSystem;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds ready-to-use widgets out of the interface components, with a default look, for
// scene builders and tests. Each returns the widget's main component; its object carries a
// RectTransform centred in the parent with a default size, which the caller then places.
struct WidgetFactory {
  struct Palette {
    Color panel{0.99f, 0.95f, 0.88f, 1};
    Color field{1, 1, 1, 1};  // boxes that stand on a panel: dropdowns, check boxes
    Color accent{0.95f, 0.58f, 0.36f, 1};
    Color track{0.86f, 0.80f, 0.72f, 1};
    Color ink{0.25f, 0.17f, 0.12f, 1};
    Color onAccent{1, 1, 1, 1};
  };
  static Palette palette;

  // A root canvas on an object of its own.
  static Canvas& CreateCanvas(Engine& engine, const std::string& name = "Canvas", int sortingOrder = 0);
  static EventSystem& CreateEventSystem(Engine& engine);

  static RectTransform& CreateRect(GameObject& parent, const std::string& name);
  static Image& CreateImage(GameObject& parent, const std::string& name, Color color, SpriteRef sprite = nullptr);
  static Text& CreateText(GameObject& parent, const std::string& name, const std::string& text, float fontSize = 32);
  // An accent-coloured button with a centred label child named "Label".
  static Button& CreateButton(GameObject& parent, const std::string& name, const std::string& label);
  // A box with a check mark, and a label to its right.
  static Toggle& CreateToggle(GameObject& parent, const std::string& name, const std::string& label);
  // A track, a fill from the left and a handle.
  static Slider& CreateSlider(GameObject& parent, const std::string& name, float minValue, float maxValue, float value);
  static Dropdown& CreateDropdown(GameObject& parent, const std::string& name, std::vector<std::string> options);
  // A clipped viewport whose "Content" child stacks its children from the top (a vertical
  // layout group that sets their widths) and grows with them.
  static ScrollRect& CreateScrollList(GameObject& parent, const std::string& name, float spacing = 8);
};

}  // namespace engine::ui
