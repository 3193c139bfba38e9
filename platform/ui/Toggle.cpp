/*
 * Clicks, submits and SetIsOn share one path, which stores the state and updates the check mark
 * before handlers are told.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  RefreshVisuals();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RefreshVisuals() {
  Selectable::RefreshVisuals();
  // Written only on a difference, since enabling a component counts as a hierarchy change.
  if (Graphic* check = graphic.get(); check && check->enabled() != isOn_) check->SetEnabled(isOn_);
}

void Toggle::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(graphic);
}

}  // namespace engine::ui
