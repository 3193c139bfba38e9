#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The rehome board ("RehomeBoard"): the cat on offer beside four owner cards.
void BuildRehomeBoard(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
