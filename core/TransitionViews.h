#pragma once

// A main-scene window that must not show over a minigame transition (the cat details pop-up,
// the side tray). When the fade to a minigame begins, the game manager asks every active one
// in the loaded scenes to hide itself; the room comes back from the minigame without them.
class IHiddenDuringTransition {
 public:
  virtual ~IHiddenDuringTransition() = default;
  virtual void HideSelf() = 0;
};
