#pragma once
#include "platform/GameObject.h"

namespace engine::ui {
class Image;
}

// A bar that fills to an amount out of its maximum.
class ProgressBar : public engine::Behaviour<ProgressBar> {
 public:
  float maximum = 100;
  engine::Ref<engine::ui::Image> fill;

  // The fill fraction becomes newAmount / maximum (the image keeps it within 0..1).
  void UpdateFill(float newAmount);
  void SetMax(float max) { maximum = max; }
  void VisitRefs(engine::RefVisitor& v) override;
};
