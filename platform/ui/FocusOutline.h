#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace engine::ui {

// A frame around its parent that shows while the parent has the navigation focus, so a
// player on the keyboard sees where Enter acts; after a pointer press (until the next key)
// it stays hidden, as a click needs no such frame. Put it on a child of the focusable object.
// With a frame picture it shows that picture stretched around the parent; without one it
// makes four plain edges. The event system shows and hides it as the focus moves (see
// ApplyAround); an outline costs an idle frame nothing.
class FocusOutline : public Behaviour<FocusOutline> {
 public:
  SpriteRef frame;
  Color color{0.27f, 0.55f, 0.95f, 1};
  float thickness = 5;
  float outset = 7;

  // Puts an outline with `frame` on a new child "Focus" of `focusable`.
  static FocusOutline& AddTo(GameObject& focusable, SpriteRef frame);

  bool Shown() const;
  // Shows or hides the outlines on the children of `focusable` (none: nothing) as the
  // focus now stands.
  static void ApplyAround(GameObject* focusable);
  void Awake() override;

 private:
  void Apply();
};

}  // namespace engine::ui
