#pragma once
// The music player every scene places: the game's music, looping through the music group.
// The first one made plays on across scene loads; a later one removes itself before it plays.
#include "platform/Engine.h"

struct GameContent;

engine::GameObject& AddMusicPlayerObject(engine::Engine& e, const GameContent& content);
