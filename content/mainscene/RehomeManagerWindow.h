#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The rehome board ("RehomeBoard"), run by RehomeManager: the cat on offer beside four owner cards.
void BuildRehomeManagerWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
