#pragma once
#include "mainscene/PerRoamingCat.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

class CatFocusTarget;

// Keeps one CatFocusTarget, as a child of its own object on the room's canvas, for each
// roaming cat, so the keyboard and a controller reach every cat in the room. Its object
// comes before the windows on the canvas, so a cat's focus frame is drawn under them.
class RoamingCatFocus : public engine::Behaviour<RoamingCatFocus> {
 public:
  engine::SpriteRef focusFrame;  // drawn around the focused cat

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  PerRoamingCat<engine::Ref<CatFocusTarget>> targets_;
};
