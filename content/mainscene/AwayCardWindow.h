#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// "While you were away" ("AwayCard"): a card over the room with the time away in its night
// band and a line per roaming cat below, and the AwayCard that fills it in and opens it
// when the load's time away changed a stat.
void BuildAwayCardWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
