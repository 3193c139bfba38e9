/*
 * Click and submit both go through Press, which drops them while not interactable.
 */
#include "platform/ui/Button.h"

namespace engine::ui {

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnSubmit() { Press(); }

}  // namespace engine::ui
