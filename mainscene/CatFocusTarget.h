#pragma once
#include "mainscene/RoomOnCanvas.h"
#include "platform/ui/Selectable.h"

class Cat;
namespace engine {
class Collider2D;
}
namespace engine::ui {
class RectTransform;
}

// Lets a player on the keyboard or a controller pick a roaming cat: an invisible interface
// rectangle that lies over the cat wherever it walks, so the arrows reach the cat like any
// control, its focus frame shows around the cat, and Enter selects the cat as a tap on it
// would. It takes no pointer hits (it has no graphic): taps go to the cat itself.
class CatFocusTarget : public engine::Behaviour<CatFocusTarget, engine::ui::Selectable>,
                       public engine::ui::ISubmitHandler {
 public:
  engine::Ref<Cat> cat;

  // Lays the rectangle over the cat's collider as the camera shows it now. It is left as it
  // is while the cat stands still and the camera shows the room as before.
  void FollowCat();

  void Update() override { FollowCat(); }
  void OnSubmit() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  // Found once: the rectangle here and the cat's collider.
  engine::Ref<engine::ui::RectTransform> rect_;
  engine::Ref<engine::Collider2D> collider_;
  RoomOnCanvas room_;
  FollowedBox followed_;
};
