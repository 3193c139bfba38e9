/*
 * Runs a tapping game on two alternating countdowns, of which Update advances one per frame. The
 * wait opens the window; a touch or the window running out changes the score and goes through
 * CloseWindow back to the wait. Start sets off the first wait.
 */
#include "minigames/QTETouch.h"

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/Text.h"

namespace {
void Write(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}
}  // namespace

void QTETouch::Start() {
  waitTimerRunning = true;
  ShowScore();
}

void QTETouch::ShowScore() { Write(scoreText, "Score: " + std::to_string(score)); }

void QTETouch::CloseWindow() {
  qteTimerRunning = false;
  waitTimeRemaining = 5;
  waitTimerRunning = true;
  ShowScore();
}

void QTETouch::Update() {
  float dt = engine::Time::deltaTime();
  if (waitTimerRunning) {
    Write(qteText, "Wait!");
    Write(qteTimer, "");
    if (waitTimeRemaining > 0) {
      waitTimeRemaining -= dt;
    } else {
      waitTimerRunning = false;
      qteTimeRemaining = 3;
      qteTimerRunning = true;
    }
  } else if (qteTimerRunning) {
    Write(qteText, "Tap the square!");
    if (qteTimeRemaining > 0) {
      if (engine::Input::touchCount() > 0) {
        ++score;
        CloseWindow();
      }
      // Counts down in whole seconds, one above the rounded-down time: 2.4 seconds left show as 3,
      // and the last second shows as 1 rather than 0.
      Write(qteTimer, std::to_string(static_cast<int>(std::floor(std::fmod(qteTimeRemaining, 60.0f))) + 1));
      qteTimeRemaining -= dt;
    } else {
      --score;
      CloseWindow();
    }
  }
}

void QTETouch::VisitRefs(engine::RefVisitor& v) {
  v(qteTimer);
  v(qteText);
  v(scoreText);
}
