#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

// An on/off switch. A click or submit flips it when interactable; `graphic` (the check
// mark) is shown only while it is on.
class Toggle : public Behaviour<Toggle, Selectable>, public IPointerClickHandler, public ISubmitHandler {
 public:
  Ref<Graphic> graphic;
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
  void RefreshVisuals() override;
  void VisitRefs(RefVisitor& v) override;

 private:
  bool isOn_ = false;
};

}  // namespace engine::ui
