#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The room's care feedback on its canvas, under the windows: the need bubbles over hungry
// and bored cats (NeedBubbles) and a minigame's gains rising over its cat (RisingCareText).
// Built after the pop-up, which the bubbles keep clear of.
void BuildCareFeedback(engine::Engine& e, const GameContent& content, MainSceneWindows& windows);
