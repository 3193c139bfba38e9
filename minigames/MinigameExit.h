#pragma once
#include <utility>

#include "core/BlackoutFade.h"
#include "platform/InputGate.h"
#include "platform/Task.h"

// How long a minigame's screen stays black after its fade before the main scene loads.
inline constexpr float kSecondsInBlackBeforeTheRoom = 1;

// Leaves a minigame for the main scene: through the game manager, which saves and puts the
// roaming cats back; a game started in a minigame scene from the command line has no game
// manager yet, and the main scene then makes one.
void ReturnToMainScene();
// The same for a player who leaves before the minigame's end: whatever the game gave the
// selected cat is taken back first.
void LeaveToMainScene();

// The end every minigame shares, as a timed sequence of its manager: after `secondsFirst`
// (none: the fade starts at once) the manager's blackout darkens as its `blackoutTVal` rises,
// which the manager raises every frame while `isBlackingOut` is set; the screen stays black a
// moment, and `wayBack` takes the game to the room. `quiet`, a hold on the input gate or none,
// is kept until then.
template <class Manager>
engine::Task FadeBackToTheRoom(Manager& manager, engine::InputGate::Hold quiet, float secondsFirst,
                               void (*wayBack)()) {
  const engine::InputGate::Hold held = std::move(quiet);  // let go as the sequence ends
  if (secondsFirst > 0) co_await engine::WaitSeconds{secondsFirst};
  manager.isBlackingOut = true;
  BlackoutFade fade;
  fade.Begin(manager.blackout.get());
  while (!fade.Advance(manager.blackoutTVal)) co_await engine::NextFrame{};
  co_await engine::WaitSeconds{kSecondsInBlackBeforeTheRoom};
  wayBack();
}
