#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

// A speck of dust drifting through the window light: it sinks slowly, sways sideways,
// glimmers, and starts again at the top of its fall. Its path is fixed by its phase, so a
// scene looks the same every run and takes nothing from the game's random source.
class DustMote : public engine::Behaviour<DustMote> {
 public:
  engine::Vector2 start;  // canvas position at the top of the fall
  float fall = 300;       // canvas pixels from the top of the fall to its end
  float speed = 14;       // canvas pixels a second
  float sway = 18;        // canvas pixels to either side
  float phase = 0;        // seconds into its path at the scene's start

  void Awake() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  float t_ = -1;
  engine::Ref<engine::ui::RectTransform> rect_;
  engine::Ref<engine::ui::Image> image_;
};
