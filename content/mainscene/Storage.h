#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The storage list ("StorageList"): a scrolling card per cat of the roster.
void BuildStorageList(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
