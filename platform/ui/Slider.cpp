/*
 * Presses, drags and arrow keys become a value that SetValue constrains, shows and then reports.
 * The value reaches the screen as a fraction of the range, written into the anchors of the fill
 * and handle.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

float Slider::Constrain(float v) const {
  // The ends may be given in either order, but std::clamp needs the lower one first. It would also
  // let NaN through, so NaN becomes the lower end.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  float before = value();
  SetValueWithoutNotify(v);
  // Compared after constraining, so dragging on past an end raises nothing.
  if (value() != before) onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Constrain(v);
  RefreshVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // A reversed range works too: from 10 to 0, the value 7 gives -3 / -10 = 0.3.
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * Clamp01(fraction)); }

// The handle's parent comes first because the handle's anchors are fractions of it, and it stays
// still while the handle moves.
RectTransform* Slider::DragArea() const {
  if (RectTransform* h = handleRect.get())
    if (RectTransform* p = h->parentRectTransform()) return p;
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRectTransform()) return p;
  return gameObject().GetComponent<RectTransform>();
}

void Slider::SetFromPointer(const PointerEventData& e) {
  RectTransform* area = DragArea();
  Canvas* canvas = area ? area->canvas() : nullptr;
  if (!area || !canvas) return;
  Rect r = area->canvasRect();
  if (r.width <= 0) return;
  Vector2 p = canvas->ScreenToCanvasPoint(e.position);
  // With the area starting at 200 and 400 wide, a pointer at 300 gives 0.25.
  SetNormalizedValue((p.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnMove(MoveDirection direction) {
  // Left and right are spent on the value, so only up and down, or a slider that is not
  // interactable, reach the base's focus movement.
  if (!IsInteractable() || (direction != MoveDirection::Left && direction != MoveDirection::Right)) {
    Selectable::OnMove(direction);
    return;
  }
  float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(value() + (direction == MoveDirection::Right ? step : -step));
}

void Slider::RefreshVisuals() {
  Selectable::RefreshVisuals();
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin = {0, 0};
    fill->anchorMax = {t, 1};
    fill->sizeDelta = {0, 0};
    fill->anchoredPosition = {0, 0};
  }
  if (RectTransform* handle = handleRect.get()) {
    // Both anchors share t horizontally, so the handle keeps its own width, while the fill
    // stretches from 0 to t.
    handle->anchorMin = {t, 0};
    handle->anchorMax = {t, 1};
    handle->anchoredPosition = {0, 0};
  }
}

void Slider::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(fillRect);
  v(handleRect);
}

}  // namespace engine::ui
