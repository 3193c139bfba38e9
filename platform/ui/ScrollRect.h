#pragma once
#include "platform/GameObject.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

// A vertical scrolling list: `content` (taller than the viewport) moves up and down inside
// `viewport` when dragged or scrolled with the wheel, and never further than its ends. The
// viewport clips what it shows: give it a RectMask (the widget factory does). Without a
// viewport the scroll rect's own rectangle is the viewport.
class ScrollRect : public Behaviour<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  float scrollSensitivity = 60;  // canvas pixels per wheel step
  // Raised with the new verticalNormalizedPosition whenever the content moves.
  UIEvent<float> onValueChanged;

  // 1 shows the top of the content, 0 its bottom.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  // How far the content is scrolled down from its top, in canvas pixels, and the most it can be.
  float scrollOffset() const;
  float maxScrollOffset() const;
  // Moves the content up by `pixels` (down when negative), within its ends.
  void ScrollBy(float pixels);
  // Brings the content back within its ends (after it shrank); the interface system calls
  // this every frame after layout.
  void ClampContent();

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void VisitRefs(RefVisitor& v) override;

 private:
  RectTransform* ViewportRect() const;
  void SetOffset(float offset);
};

}  // namespace engine::ui
