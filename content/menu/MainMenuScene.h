#pragma once
#include "platform/Engine.h"

struct GameContent;

// The main menu (build index 0), run by MainMenu: the room behind a title, play, settings and quit.
void BuildMainMenuScene(engine::Engine& e, const GameContent& content);
