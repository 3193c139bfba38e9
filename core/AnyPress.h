#pragma once

// What the player pressed this frame, for the cards that go at "any press" (the away card,
// the goodbye card) rather than at a list of keys.

// A mouse button or a new touch.
bool PointerPressThisFrame();
// A pointer press, a key or a controller button.
bool AnyPressThisFrame();
