#pragma once

// How long a minigame's screen stays black after its fade before the main scene loads.
inline constexpr float kSecondsInBlackBeforeTheRoom = 1;

// Leaves a minigame for the main scene: through the game manager, which saves and puts the
// roaming cats back; a game started in a minigame scene from the command line has no game
// manager yet, and the main scene then makes one.
void ReturnToMainScene();
// The same for a player who leaves before the minigame's end: whatever the game gave the
// selected cat is taken back first.
void LeaveToMainScene();
