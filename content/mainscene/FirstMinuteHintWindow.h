#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The first minute's hint: the pointing paw ("FirstMinuteHint") over its pulsing ring
// ("FirstMinuteRing"), drawn over every window and catching no tap, and the FirstMinuteHint
// that moves them. Made after the pop-up and the side tray, whose feed button and tab it
// points at.
void BuildFirstMinuteHintWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
