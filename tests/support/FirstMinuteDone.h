#pragma once
// The scenes' tests play a player past the first minute of the game (its tutorial and
// hints, which a new game shows until the steps are done), so their taps reach the room
// as they would for anyone who has played before. The first minute's own tests clear it.
#include "mainscene/FirstMinuteHint.h"
#include "platform/Settings.h"

inline void MarkFirstMinuteDone() {
  engine::Settings::SetFloat(FirstMinuteHint::kStepKey, static_cast<float>(FirstMinuteHint::Step::Done));
}
