#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The discover board ("DiscoverBoard"), run by Discover: a row of four cards and the time till the next deal.
void BuildDiscoverWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
