#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The storage list ("StorageList"), run by CatStorageHandler: a scrolling card per cat of the roster.
void BuildCatStorageHandlerWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
