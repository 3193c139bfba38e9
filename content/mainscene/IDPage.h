#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The ID page ("IDPage"): the player's foster ID with the three counters.
void BuildIDPage(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
