#pragma once
#include <utility>

#include "core/BlackoutFade.h"
#include "minigames/MinigameExit.h"
#include "platform/InputGate.h"
#include "platform/Task.h"

// The end the minigames share, for a manager that derives from MinigameEnding<itself> and has
// a full-screen `blackout`, the flag `isBlackingOut` and the fade value `blackoutTVal`, which it
// raises every frame while the flag is set.
template <class Manager>
class MinigameEnding {
 protected:
  // A timed sequence for the manager to start: after `secondsFirst` (none: the fade begins at
  // once) the blackout darkens, the screen stays black a moment, and `wayBack` takes the game
  // to the room. `quiet`, a hold on the input gate or none, is kept until then.
  //
  // A member rather than a free function: clang 14 fails to compile this sequence as a free or
  // static function under the fuzz targets' sanitizers.
  engine::Task FadeBackToTheRoom(engine::InputGate::Hold quiet, float secondsFirst, void (*wayBack)()) {
    const engine::InputGate::Hold held = std::move(quiet);  // let go as the sequence ends
    Manager& manager = static_cast<Manager&>(*this);
    if (secondsFirst > 0) co_await engine::WaitSeconds{secondsFirst};
    manager.isBlackingOut = true;
    BlackoutFade fade;
    fade.Begin(manager.blackout.get());
    while (!fade.Advance(manager.blackoutTVal)) co_await engine::NextFrame{};
    co_await engine::WaitSeconds{kSecondsInBlackBeforeTheRoom};
    wayBack();
  }
};
