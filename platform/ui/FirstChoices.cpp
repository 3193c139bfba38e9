/*
 * Picks the first control, in the caller's order, that is one of the listed objects or sits inside
 * one.
 */
#include "platform/ui/FirstChoices.h"

#include <algorithm>

#include "platform/ui/Selectable.h"

namespace engine::ui {

Selectable* FirstChoices::FirstOf(const std::vector<Selectable*>& navigable) const {
  auto isChoice = [this](const Selectable* s) {
    for (const GameObject* g = &s->gameObject(); g; g = g->transform().parent())
      if (std::any_of(within.begin(), within.end(), [g](const Ref<GameObject>& c) { return c.get() == g; })) return true;
    return false;
  };
  // The order of the controls decides here, not the order of the entries in within.
  auto it = std::find_if(navigable.begin(), navigable.end(), isChoice);
  return it == navigable.end() ? nullptr : *it;
}

}  // namespace engine::ui
