#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along it (left is
// minValue) or with the left and right keys while focused. The fill rectangle is stretched
// from the left to the value and the handle placed at it; both move inside their parent,
// which is also the area the pointer is measured against (the slider's own rectangle when
// there is neither).
class Slider : public Behaviour<Slider, Selectable>,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;  // values are rounded to whole numbers
  UIEvent<float> onValueChanged;

  // The value, kept within the range (and whole when wholeNumbers is set).
  float value() const { return Constrain(value_); }
  // Raises onValueChanged when the constrained value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range, 0..1.
  float normalizedValue() const;
  void SetNormalizedValue(float fraction);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnMove(MoveDirection direction) override;
  void RefreshVisuals() override;
  void VisitRefs(RefVisitor& v) override;

 private:
  float Constrain(float v) const;
  void SetFromPointer(const PointerEventData& e);
  RectTransform* DragArea() const;
  float value_ = 0;
};

}  // namespace engine::ui
