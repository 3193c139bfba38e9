#pragma once
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// The rehome history ("RehomeHistory"), run by RehomeHistoryHandler: a scrolling card per rehoming, oldest
// first.
void BuildRehomeHistoryHandlerWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);

// A button on the ID page (beside the count of cats rehomed) that opens the history in its
// place. Needs the ID page and the history built.
void AddHistoryButton(const GameContent& content, MainSceneWindows& windows);
