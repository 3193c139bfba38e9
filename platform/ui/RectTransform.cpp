#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"

namespace engine::ui {

namespace {
float& On(Vector2& v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }
bool Same(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

void RectTransform::RefreshLinks() const {
  std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (linksRevision_ == revision) return;
  linksRevision_ = revision;
  parent_ = parentRectTransform();
  canvas_ = canvas();
  Canvas* own = gameObject().GetComponent<Canvas>();
  isRootCanvas_ = own && own->isRootCanvas();
}

bool RectTransform::TakeFieldChange() const {
  Fields now = fields();
  bool changed = !fieldsSeen_ || !(now == seenFields_);
  fieldsSeen_ = true;
  seenFields_ = now;
  return changed;
}

RectTransform* RectTransform::parentRectTransform() const {
  for (GameObject* p = gameObject().transform().parent(); p; p = p->transform().parent())
    if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  for (const GameObject* g = &gameObject(); g; g = g->transform().parent())
    if (auto* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const GameObject* g = &gameObject(); g; g = g->transform().parent())
    if (auto* c = g->GetComponent<Canvas>()) found = c;
  return found;
}

Rect RectTransform::parentCanvasRect() const {
  RefreshLinks();
  if (parent_) return parent_->canvasRect();
  if (canvas_) return canvas_->rect();
  return Canvas::DefaultRect();
}

Rect RectTransform::canvasRect() const {
  RefreshLinks();
  if (isRootCanvas_) return canvas_->rect();
  Rect p = parentCanvasRect();
  Fields now = fields();
  if (cached_ && now == cachedFields_ && Same(p, cachedParentRect_)) return cachedRect_;
  cached_ = true;
  cachedFields_ = now;
  cachedParentRect_ = p;
  float ax0 = p.x + anchorMin.x * p.width, ax1 = p.x + anchorMax.x * p.width;
  float ay0 = p.y + anchorMin.y * p.height, ay1 = p.y + anchorMax.y * p.height;
  float w = (ax1 - ax0) + sizeDelta.x, h = (ay1 - ay0) + sizeDelta.y;
  float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x;
  float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y;
  cachedRect_ = {px - pivot.x * w, py - pivot.y * h, w, h};
  return cachedRect_;
}

Rect RectTransform::rect() const {
  Rect r = canvasRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Vector2 RectTransform::size() const {
  Rect r = canvasRect();
  return {r.width, r.height};
}

Vector2 RectTransform::canvasCenter() const {
  Rect r = canvasRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect p = parentCanvasRect();
  float parentSize = axis == Axis::Horizontal ? p.width : p.height;
  On(sizeDelta, axis) = size - parentSize * (On(anchorMax, axis) - On(anchorMin, axis));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;  // y grows upwards: the top is the far end
  float anchor = fromEnd ? 1.0f : 0.0f;
  On(anchorMin, axis) = anchor;
  On(anchorMax, axis) = anchor;
  On(sizeDelta, axis) = size;
  float p = On(pivot, axis);
  On(anchoredPosition, axis) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
}

void RectTransform::StretchToParent(float left, float right, float bottom, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  sizeDelta = {-(left + right), -(bottom + top)};
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
}

void RectTransform::PlaceAt(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction) {
  anchorMin = anchor;
  anchorMax = anchor;
  pivot = pivotFraction;
  anchoredPosition = position;
  sizeDelta = size;
}

}  // namespace engine::ui
