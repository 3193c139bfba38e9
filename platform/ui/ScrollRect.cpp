/*
 * Dragging, wheel scrolling, clamping and setting a normalized position all go through SetOffset,
 * which shifts the content and raises onValueChanged. No offset is stored: it is measured from the
 * content and viewport rectangles on each call, so a layout change shows up in the next reading.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

RectTransform* ScrollRect::ViewportRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

float ScrollRect::scrollOffset() const {
  RectTransform* c = content.get();
  RectTransform* v = ViewportRect();
  if (!c || !v) return 0;
  Rect cr = c->canvasRect(), vr = v->canvasRect();
  // The difference between the two top edges, y pointing up: a content top at 500 over a viewport
  // top at 400 gives 100.
  return (cr.y + cr.height) - (vr.y + vr.height);
}

float ScrollRect::maxScrollOffset() const {
  RectTransform* c = content.get();
  RectTransform* v = ViewportRect();
  if (!c || !v) return 0;
  return std::max(0.0f, c->canvasRect().height - v->canvasRect().height);
}

void ScrollRect::SetOffset(float offset) {
  RectTransform* c = content.get();
  if (!c) return;
  float target = std::clamp(offset, 0.0f, maxScrollOffset());
  // Moving by the difference works whatever the content's anchors and pivot are. Stopping at zero
  // keeps the repeated ClampContent calls from raising the event.
  float change = target - scrollOffset();
  if (change == 0) return;
  c->anchoredPosition = c->anchoredPosition.get() + Vector2{0, change};
  onValueChanged.Invoke(verticalNormalizedPosition());
}

void ScrollRect::ScrollBy(float pixels) { SetOffset(scrollOffset() + pixels); }

void ScrollRect::ClampContent() { SetOffset(scrollOffset()); }

float ScrollRect::verticalNormalizedPosition() const {
  float max = maxScrollOffset();
  // Content that fits counts as being at its top, which also avoids dividing by zero. An offset of
  // 150 out of 600 gives 0.75.
  return max <= 0 ? 1.0f : 1.0f - Clamp01(scrollOffset() / max);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  SetOffset((1.0f - Clamp01(position)) * maxScrollOffset());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = ViewportRect();
  Canvas* canvas = v ? v->canvas() : nullptr;
  if (!canvas) return;
  // The content follows the finger: dragging up moves it up.
  ScrollBy(canvas->ScreenToCanvasVector(e.delta).y);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& e) {
  // Wheel up (positive) shows what is above: the content moves down.
  ScrollBy(-e.scrollDelta.y * scrollSensitivity);
}

void ScrollRect::VisitRefs(RefVisitor& v) {
  v(content);
  v(viewport);
}

}  // namespace engine::ui
