#pragma once
#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TrackedField.h"

namespace engine::ui {

class RectTransform;
class Selectable;

// Something an interface object shows inside its rectangle (an image, a text). A graphic
// with raycastTarget set catches the pointer for its object.
class Graphic : public Component {
 public:
  // Called by the fields a selectable's state is shown in (the tint here, an image's
  // sprites) when a write elsewhere changed one: the selectable that shows its state on
  // this graphic applies it again before the frame is drawn.
  void LookChanged();
  template <class T>
  using LookField = TrackedField<Graphic, T, &Graphic::LookChanged>;

  Color color = Color::White();
  // Whether it catches the pointer; a change makes the pointer look again at what it is over.
  TrackedField<Graphic, bool> raycastTarget{this, true};
  // Set by a button's colour transition; the colour drawn is color × tint.
  LookField<Color> tint{this, Color::White()};

  Color drawnColor() const {
    const Color& t = tint;
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a};
  }
  RectTransform* rectTransform() const;
  // Adds this graphic to the frame, at its place on the canvas.
  virtual void Emit(DrawList& list, const PlacedGraphic& where) const = 0;

  // Called by raycastTarget when a write changed it.
  void FieldChanged();
  // The selectable whose state this graphic shows, told of look changes (the last one that
  // applied its state here).
  void ShowsStateOf(Selectable& selectable);

 protected:
  Graphic() = default;
  Graphic(const Graphic& o) : Component(o), color(o.color), raycastTarget(this, o.raycastTarget), tint(this, o.tint) {}

 private:
  Ref<Selectable> stateOf_;
};

}  // namespace engine::ui
