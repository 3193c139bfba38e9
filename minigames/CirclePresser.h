#pragma once
#include "platform/GameObject.h"
#include "platform/input/InputActionReference.h"

class TargetCircleScript;

// The petting game by keyboard or controller: the confirm action presses the target circle
// that will close first, as a tap on it would.
class CirclePresser : public engine::Behaviour<CirclePresser> {
 public:
  engine::input::InputActionReference confirm;

  // The circle whose ring closes soonest, or none when no circle shows.
  static TargetCircleScript* ClosingFirst();

  void Update() override;
};
