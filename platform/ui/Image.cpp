#include "platform/ui/Image.h"

#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Clamp01(amount); }

void Image::Emit(DrawList& list, const PlacedGraphic& where) const {
  DrawQuad q;
  q.sprite = activeSprite();
  Rect r = where.rect;
  Vector2 size{r.width, r.height};
  if (preserveAspect && q.sprite && q.sprite->width() > 0 && q.sprite->height() > 0 && r.width > 0 && r.height > 0) {
    float spriteAspect = static_cast<float>(q.sprite->width()) / static_cast<float>(q.sprite->height());
    if (r.width / r.height > spriteAspect)
      size.x = r.height * spriteAspect;
    else
      size.y = r.width / spriteAspect;
  }
  q.center = {r.x + r.width / 2, r.y + r.height / 2};
  q.size = size;
  q.color = drawnColor();
  q.fillMethod = fillMethod;
  q.fillAmount = fillAmount_;
  q.fillOrigin = fillOrigin;
  if (where.clip) {
    q.clipped = true;
    q.clip = *where.clip;
  }
  list.AddCanvas(q, where.sortingOrder);
}

}  // namespace engine::ui
