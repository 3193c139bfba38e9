#pragma once
#include "platform/Engine.h"

struct MainSceneWindows;

// The scene's interface canvas, event system and panel stack, for as long as the scene has
// no interface frame of its own to put the boards on.
void BuildStandInInterface(engine::Engine& engine, MainSceneWindows& windows);
