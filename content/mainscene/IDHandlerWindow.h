#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The ID page ("IDPage"), run by IDHandler: the player's foster ID with the three counters.
void BuildIDHandlerWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
