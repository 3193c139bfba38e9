#pragma once
#include <vector>

#include "platform/GameObject.h"

namespace engine::ui {

class Selectable;

// Names a window's first useful choices (a pop-up's first action, a board's first card):
// where the focus lands when the window comes to the top while the player is on the keys,
// rather than on the control that reads first, often the close button at the top right,
// where the next Enter would shut the window just opened. Put it on the object the panel
// stack opens. A window without one, or whose choices cannot take the focus now (an empty
// list), gets its first control in reading order.
class FirstChoices : public Behaviour<FirstChoices> {
 public:
  // Controls, or parts that hold them (a card, a list); the focus lands on the first
  // control within any of them, in reading order, that can take it.
  std::vector<Ref<GameObject>> within;

  // Of `navigable`, in reading order, the first within one of the choices; none when none is.
  Selectable* FirstOf(const std::vector<Selectable*>& navigable) const;

  void VisitRefs(RefVisitor& v) override { v(within); }
};

}  // namespace engine::ui
