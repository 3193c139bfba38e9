/*
 * Runs a timing game in which the outer square shrinks with the time left to tap. Update
 * alternates a wait with a window, and both a hit and a miss end in CloseWindow, which starts the
 * next wait.
 */
#include "minigames/RhythmEvent.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void RhythmEvent::Start() {
  waitTimerRunning = true;
  ShowScore();
  // The authored size is read before the first scaling overwrites it. Later sizes are worked out
  // from this one, so successive scales do not compound.
  if (outerSquare)
    if (auto* rt = outerSquare->gameObject().GetComponent<engine::ui::RectTransform>()) squareSize_ = rt->sizeDelta;
  ScaleSquare({0, 0, 1});
}

void RhythmEvent::ShowScore() { Write(scoreText, "Score: " + std::to_string(score)); }

void RhythmEvent::ScaleSquare(engine::Vector3 scale) {
  if (!outerSquare) return;
  outerSquare->gameObject().transform().localScale = scale;
  if (auto* rt = outerSquare->gameObject().GetComponent<engine::ui::RectTransform>())
    rt->sizeDelta = {squareSize_.x * scale.x, squareSize_.y * scale.y};
}

void RhythmEvent::CloseWindow() {
  qteTimerRunning = false;
  waitTimeRemaining = 5;
  waitTimerRunning = true;
  ShowScore();
}

void RhythmEvent::Update() {
  float dt = engine::Time::deltaTime();
  if (waitTimerRunning) {
    Write(qteText, "Wait!");
    if (waitTimeRemaining > 0) {
      waitTimeRemaining -= dt;
    } else {
      waitTimerRunning = false;
      qteTimeRemaining = 3;
      qteTimerRunning = true;
    }
    return;
  }
  if (!qteTimerRunning) return;
  Write(qteText, "Tap the circle!");
  if (qteTimeRemaining <= 0) {
    --score;
    CloseWindow();
    return;
  }
  if (engine::Input::touchCount() > 0) {
    double remaining = qteTimeRemaining;
    if (remaining > 1.3 && remaining < 1.7) {
      ++score;
      qteTimeRemaining = 0;
      CloseWindow();
    } else {
      // No point is taken here: with the time at zero, the expiry check of the next frame takes it
      // and closes the window.
      qteTimeRemaining = 0;
    }
  }
  // The scale is half the seconds left: 3 seconds give 1.5, and 1.5 seconds, the middle of the
  // scoring range, give 0.75. After a touch the time is zero, so the square vanishes at once.
  ScaleSquare({qteTimeRemaining * 0.5f, qteTimeRemaining * 0.5f, 1});
  qteTimeRemaining -= dt;
}

void RhythmEvent::VisitRefs(engine::RefVisitor& v) {
  v(qteText);
  v(scoreText);
  v(outerSquare);
}
