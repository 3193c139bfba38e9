#include "platform/ui/RectTransform.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

Vector2 WithAxis(Vector2 v, Axis axis, float value) {
  (axis == Axis::Horizontal ? v.x : v.y) = value;
  return v;
}
float OnAxis(Vector2 v, Axis axis) { return axis == Axis::Horizontal ? v.x : v.y; }

// Whether an active object at or below `go` holds a layout component, or a graphic that
// catches the pointer.
bool HoldsActive(const GameObject& go, bool (*holds)(const GameObject&)) {
  if (!go.activeInHierarchy()) return false;
  if (holds(go)) return true;
  for (const GameObject* child : go.transform().children())
    if (HoldsActive(*child, holds)) return true;
  return false;
}
bool HasLayoutComponent(const GameObject& go) {
  return go.GetComponent<LayoutGroup>() || go.GetComponent<ContentSizeFitter>();
}
// Graphics that let the pointer through (labels, the bubbles over the cats) can move every
// frame without the pointer having to look again.
bool HasRaycastTarget(const GameObject& go) {
  for (const auto& c : go.components())
    if (const auto* g = detail::As<const Graphic>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

RectTransform::RectTransform(const RectTransform& o)
    : Behaviour(o),
      anchorMin(this, o.anchorMin),
      anchorMax(this, o.anchorMax),
      pivot(this, o.pivot),
      anchoredPosition(this, o.anchoredPosition),
      sizeDelta(this, o.sizeDelta) {}

void RectTransform::RefreshLinks() const {
  std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (linksRevision_ == revision) return;
  linksRevision_ = revision;
  parent_ = FindParent();
  canvas_ = FindCanvas();
  root_ = FindRootCanvas();
  Canvas* own = gameObject().GetComponent<Canvas>();
  isRootCanvas_ = own && own->isRootCanvas();
}

void RectTransform::MarkStale() const {
  if (stale_) return;
  stale_ = true;
  MarkStaleBelow(gameObject());
}

void RectTransform::MarkStaleBelow(const GameObject& go) {
  for (const GameObject* child : go.transform().children()) {
    if (const auto* rt = child->GetComponent<RectTransform>())
      rt->MarkStale();
    else
      MarkStaleBelow(*child);  // a rectangle's parent is the nearest one above it
  }
}

void RectTransform::FieldChanged() {
  MarkStale();
  RefreshLinks();
  if (!root_) return;
  // Worked out here rather than with the links: only a rectangle that moves needs it, and
  // it walks the subtree.
  if (reachRevision_ != linksRevision_) {
    reachRevision_ = linksRevision_;
    const GameObject& go = gameObject();
    movesLayout_ = HoldsActive(go, HasLayoutComponent) || (parent_ && parent_->gameObject().GetComponent<LayoutGroup>());
    movesHits_ = HoldsActive(go, HasRaycastTarget);
  }
  root_->NoteRectChanged(movesLayout_, movesHits_);
}

void RectTransform::NoteLayoutInputChanged() {
  RefreshLinks();
  if (root_) root_->NoteRectChanged(true, false);
}

void RectTransform::NoteHitsChanged() {
  RefreshLinks();
  if (root_) root_->NoteRectChanged(false, true);
}

RectTransform* RectTransform::parentRectTransform() const {
  RefreshLinks();
  return parent_;
}

Canvas* RectTransform::canvas() const {
  RefreshLinks();
  return canvas_;
}

Canvas* RectTransform::rootCanvas() const {
  RefreshLinks();
  return root_;
}

RectTransform* RectTransform::FindParent() const {
  for (GameObject* p = gameObject().transform().parent(); p; p = p->transform().parent())
    if (auto* rt = p->GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::FindCanvas() const {
  for (const GameObject* g = &gameObject(); g; g = g->transform().parent())
    if (auto* c = g->GetComponent<Canvas>()) return c;
  return nullptr;
}

Canvas* RectTransform::FindRootCanvas() const {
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
  if (!root_) return ComputeCanvasRect();  // not under a canvas yet: nothing tells it of changes
  const std::uint64_t everything = root_->everythingRevision();
  if (!stale_ && cachedEverything_ == everything && cachedHierarchy_ == linksRevision_) return cachedRect_;
  cachedRect_ = ComputeCanvasRect();
  stale_ = false;
  cachedEverything_ = everything;
  cachedHierarchy_ = linksRevision_;
  return cachedRect_;
}

Rect RectTransform::ComputeCanvasRect() const {
  Rect p = parentCanvasRect();
  Vector2 aMin = anchorMin, aMax = anchorMax, piv = pivot, pos = anchoredPosition, size = sizeDelta;
  float ax0 = p.x + aMin.x * p.width, ax1 = p.x + aMax.x * p.width;
  float ay0 = p.y + aMin.y * p.height, ay1 = p.y + aMax.y * p.height;
  float w = (ax1 - ax0) + size.x, h = (ay1 - ay0) + size.y;
  float px = ax0 + (ax1 - ax0) * piv.x + pos.x;
  float py = ay0 + (ay1 - ay0) * piv.y + pos.y;
  return {px - piv.x * w, py - piv.y * h, w, h};
}

Rect RectTransform::rect() const {
  Rect r = canvasRect();
  Vector2 piv = pivot;
  return {-piv.x * r.width, -piv.y * r.height, r.width, r.height};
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
  sizeDelta = WithAxis(sizeDelta, axis, size - parentSize * (OnAxis(anchorMax, axis) - OnAxis(anchorMin, axis)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Axis axis = (edge == Edge::Left || edge == Edge::Right) ? Axis::Horizontal : Axis::Vertical;
  bool fromEnd = edge == Edge::Right || edge == Edge::Top;  // y grows upwards: the top is the far end
  float anchor = fromEnd ? 1.0f : 0.0f;
  anchorMin = WithAxis(anchorMin, axis, anchor);
  anchorMax = WithAxis(anchorMax, axis, anchor);
  sizeDelta = WithAxis(sizeDelta, axis, size);
  float p = OnAxis(pivot, axis);
  anchoredPosition = WithAxis(anchoredPosition, axis, fromEnd ? -inset - size * (1 - p) : inset + size * p);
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
