#pragma once
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// A sprite (or, without one, a solid rectangle) in the colour `color`, stretched over the
// object's rectangle. With a fill method, only the fillAmount fraction is drawn (bars).
class Image : public Behaviour<Image, Graphic> {
 public:
  LookField<SpriteRef> sprite{this, nullptr};
  // Drawn instead of `sprite` while set (a button's sprite-swap transition sets it).
  LookField<SpriteRef> overrideSprite{this, nullptr};
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;  // see DrawQuad::fillOrigin
  bool preserveAspect = false;

  Image() = default;
  Image(const Image& o)
      : Behaviour(o),
        sprite(this, o.sprite),
        overrideSprite(this, o.overrideSprite),
        fillMethod(o.fillMethod),
        fillOrigin(o.fillOrigin),
        preserveAspect(o.preserveAspect),
        fillAmount_(o.fillAmount_) {}

  float fillAmount() const { return fillAmount_; }
  // Kept within 0..1 (NaN counts as 0).
  void SetFillAmount(float amount);
  SpriteRef activeSprite() const { return overrideSprite ? overrideSprite.get() : sprite.get(); }

  void Emit(DrawList& list, const PlacedGraphic& where) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace engine::ui
