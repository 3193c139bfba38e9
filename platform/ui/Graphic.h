#pragma once
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

class RectTransform;

// Something an interface object shows inside its rectangle (an image, a text). A graphic
// with raycastTarget set catches the pointer for its object.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Set by a button's colour transition; the colour drawn is color × tint.
  Color tint = Color::White();

  Color drawnColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
  RectTransform* rectTransform() const;
  // Adds this graphic to the frame, at its place on the canvas.
  virtual void Emit(DrawList& list, const PlacedGraphic& where) const = 0;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
};

}  // namespace engine::ui
