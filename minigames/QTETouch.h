#pragma once
#include "platform/GameObject.h"

namespace engine::ui {
class Text;
}

// Tap the square within three seconds: a touch while the window is open scores a point, a
// window that runs out costs one; then a wait of five seconds.
class QTETouch : public engine::Behaviour<QTETouch> {
 public:
  float qteTimeRemaining = 3;
  bool qteTimerRunning = false;
  engine::Ref<engine::ui::Text> qteTimer;
  engine::Ref<engine::ui::Text> qteText;
  engine::Ref<engine::ui::Text> scoreText;
  float waitTimeRemaining = 5;
  bool waitTimerRunning = false;
  int score = 0;

  void Start() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void CloseWindow();
  void ShowScore();
};
