#pragma once
#include "platform/GameObject.h"

namespace engine {

// Shows its object's children only while the quality level is at least minimumLevel, so a
// scene's optional finery comes and goes with the player's choice.
class QualityDetail : public Behaviour<QualityDetail> {
 public:
  int minimumLevel = 1;

  bool Shown() const;
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

 private:
  void Apply();
  int appliedLevel_ = -1;
};

}  // namespace engine
