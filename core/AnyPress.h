#pragma once

// The pointer's share of "any press", for the cards that go at any press (the away card, the
// goodbye card); the whole of it is engine::Input::AnyPressThisFrame.

// A mouse button or a new touch.
bool PointerPressThisFrame();
