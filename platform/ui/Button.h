#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine::ui {

// Runs onClick when clicked (press and release over it) or submitted (enter or space while
// focused), if it is interactable.
class Button : public Behaviour<Button, Selectable>, public IPointerClickHandler, public ISubmitHandler {
 public:
  UIEvent<> onClick;

  // What a click does: onClick runs when the button is interactable.
  void Press();

  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit() override;
};

}  // namespace engine::ui
