#pragma once
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// Tap when the shrinking square is the size of the inner one: a touch while between 1.3
// and 1.7 seconds remain scores a point; a touch at any other moment, or none at all,
// costs one; then a wait of five seconds.
//
// The square shows its scale through its rectangle (the interface draws rectangles, not
// object scales): its authored size times the scale.
class RhythmEvent : public engine::Behaviour<RhythmEvent> {
 public:
  float qteTimeRemaining = 3;
  bool qteTimerRunning = false;
  engine::Ref<engine::ui::Text> qteText;
  engine::Ref<engine::ui::Text> scoreText;
  float waitTimeRemaining = 5;
  bool waitTimerRunning = false;
  int score = 0;
  engine::Ref<engine::ui::Image> outerSquare;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void CloseWindow();
  void ShowScore();
  void ScaleSquare(engine::Vector3 scale);
  engine::Vector2 squareSize_;
};
