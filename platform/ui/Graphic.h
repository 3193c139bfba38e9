#pragma once
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TrackedField.h"

namespace engine::ui {

class RectTransform;

// Something an interface object shows inside its rectangle (an image, a text). A graphic
// with raycastTarget set catches the pointer for its object.
class Graphic : public Component {
 public:
  Color color = Color::White();
  // Whether it catches the pointer; a change makes the pointer look again at what it is over.
  TrackedField<Graphic, bool> raycastTarget{this, true};
  // Set by a button's colour transition; the colour drawn is color × tint.
  Color tint = Color::White();

  Color drawnColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }
  RectTransform* rectTransform() const;
  // Adds this graphic to the frame, at its place on the canvas.
  virtual void Emit(DrawList& list, const PlacedGraphic& where) const = 0;

  // Called by raycastTarget when a write changed it.
  void FieldChanged();

 protected:
  Graphic() = default;
  Graphic(const Graphic& o) : Component(o), color(o.color), raycastTarget(this, o.raycastTarget), tint(o.tint) {}
};

}  // namespace engine::ui
