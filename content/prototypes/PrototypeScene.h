#pragma once
#include "platform/Engine.h"

struct GameContent;

// The workbench of the early stand-alone components (build index 4, reached only with
// --scene 4): a cat with its own hunger and relationship, and the two tap-timing games.
void BuildPrototypeScene(engine::Engine& e, const GameContent& content);
