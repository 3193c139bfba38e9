/*
 * Turns an object's transform and this renderer's fields into one DrawQuad and adds it to the draw
 * list. MakeQuad works out size, mirroring, center and ring; Draw only chooses the layer, where
 * drawOverInterface takes precedence over sortByY.
 */
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

float SpriteRenderer::GetFloat(const std::string& name) const {
  // An unset parameter reads as 0 and is not added to the map; for the ring this means nothing is
  // cut away.
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

DrawQuad SpriteRenderer::MakeQuad() const {
  const Transform& t = gameObject().transform();
  Vector3 pos = t.position();
  Vector3 scale = t.lossyScale();

  DrawQuad q;
  q.sprite = sprite;
  q.color = color;
  q.rotationDegrees = rotationDegrees;
  Vector2 size = sprite ? sprite->WorldSize() : solidSize;
  Vector2 pivot = sprite ? sprite->pivot() : Vector2{0.5f, 0.5f};
  // A negative scale mirrors, like flipX.
  bool mirrored = flipX != (scale.x < 0);
  q.flipX = mirrored;
  q.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
  // The pivot sits on the position; with the picture mirrored, so is the pivot.
  float px = mirrored ? 1.0f - pivot.x : pivot.x;
  // Leads from the pivot to the quad's center: a pivot of (0.5, 0) on a quad 2 high gives (0, 1).
  Vector2 offset{(0.5f - px) * q.size.x, (0.5f - pivot.y) * q.size.y};
  // The offset turns too, so the pivot stays on the position: at 90 degrees (0, 1) becomes (-1,
  // 0).
  if (rotationDegrees != 0) {
    float a = rotationDegrees * 3.14159265f / 180.0f;
    float c = std::cos(a), s = std::sin(a);
    offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
  }
  q.center = Vector2{pos.x, pos.y} + offset;

  if (ringRadius > 0) {
    q.ringRadius = ringRadius;
    q.ringWidth = ringWidth;
    q.ringColor = ringColor;
    if (!ringArcParameter.empty()) {
      float cut = GetFloat(ringArcParameter);
      // The cut is held within 0 to 360: 90 leaves 270 degrees, 400 leaves none.
      q.ringArcDegrees = 360.0f - (cut < 0 ? 0 : (cut > 360 ? 360 : cut));
    }
  }
  return q;
}

void SpriteRenderer::Draw(DrawList& list) const {
  DrawQuad q = MakeQuad();
  if (drawOverInterface)
    list.AddWorldOverInterface(q, sortingOrder);
  else if (sortByY)
    list.AddWorldYSorted(q, sortingOrder, gameObject().transform().position().y);
  else
    list.AddWorld(q, sortingOrder);
}

}  // namespace engine
