#pragma once
#include "platform/GameObject.h"

namespace engine {

// Shows its object's children only while the quality level is at least minimumLevel, so a
// scene's optional finery comes and goes with the player's choice. It rests between changes
// of the level: a change wakes every one (LevelChanged), and so does its object coming back.
class QualityDetail : public Behaviour<QualityDetail> {
 public:
  int minimumLevel = 1;

  bool Shown() const;
  void Awake() override { Apply(); }
  void OnEnable() override { SetResting(false); }
  void Update() override;

  // Called by QualitySettings after the level changed: each detail of the current engine
  // looks again on its next frame tick.
  static void LevelChanged();

 private:
  void Apply();
  int appliedLevel_ = -1;
};

}  // namespace engine
