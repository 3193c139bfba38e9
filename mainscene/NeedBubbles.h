#pragma once
#include "mainscene/PerRoamingCat.h"
#include "mainscene/RoomOnCanvas.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/render/Sprite.h"

class RisingCareText;
namespace engine {
class Collider2D;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// The stat levels under which a roaming cat asks for care.
struct NeedThresholds {
  int hungryBelow = 30;
  int boredBelow = 30;
};

enum class CatNeed { None, Food, Play };

// What a cat asks for: food when its fullness is under the hungry level, else play when its
// entertainment is under the bored level. Hunger wins: a cat shows one bubble at most, and
// food is the need the room teaches first.
CatNeed NeedOf(const Cat& cat, const NeedThresholds& thresholds);

// Keeps a thought bubble over the head of each roaming cat that is hungry or bored (food or
// yarn), following it as it walks, as a child of its own object on the room's canvas under
// the windows. The bubbles hide while a window covers the room, while the cat's gains rise
// over it, and over the selected cat where a bubble would run into the pop-up. Bubbles take
// no taps. A bubble is moved only when its cat or the camera's view moved, and a cat that
// asks for nothing costs a look at its stats.
class NeedBubbles : public engine::Behaviour<NeedBubbles> {
 public:
  NeedThresholds thresholds;
  engine::SpriteRef foodBubble;
  engine::SpriteRef yarnBubble;
  engine::Vector2 bubbleSize{76, 84};  // canvas pixels
  engine::Vector2 bubbleTip{0.35f, 0.06f};  // the lowest puff, as a fraction of the bubble from its bottom left
  engine::Ref<engine::GameObject> popUp;     // the window that may be open without covering the room
  engine::Ref<RisingCareText> risingText;

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // The bubble shown over `cat` now, or none.
  const engine::ui::Image* ShownBubble(const Cat& cat) const;

 private:
  struct Bubble {
    engine::Ref<Cat> cat;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::Collider2D> collider;  // the cat's, found when first needed
    FollowedBox placedOver;
  };
  void KeepOnePerRoamingCat();
  void Follow(Bubble& bubble, bool roomCovered);
  // The camera's view onto the bubbles' canvas; false when the room does not map onto it.
  bool ReadView(const engine::ui::RectTransform& rect);
  bool RoomCovered() const;
  bool OverlapsPopUp(const engine::ui::Image& bubble) const;
  PerRoamingCat<Bubble> bubbles_;
  RoomOnCanvas room_;
  bool viewRead_ = false, viewMapped_ = false;  // this frame's
};
