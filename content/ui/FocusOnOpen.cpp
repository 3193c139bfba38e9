/*
 * Selects the target on enable, doing nothing without an event system or a target.
 */
#include "content/ui/FocusOnOpen.h"

#include "platform/ui/EventSystem.h"

void FocusOnOpen::OnEnable() {
  if (auto* events = engine::ui::EventSystem::current(); events && target) events->SetSelectedGameObject(target.get());
}
