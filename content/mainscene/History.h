#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The rehome history ("RehomeHistory"): a scrolling card per rehoming, oldest first.
void BuildRehomeHistory(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
