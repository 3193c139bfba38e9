#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The side tray ("SideTray"), run by SliderMenu: a panel on the left edge that slides out from its pull tab,
// with the home, discover, storage, ID and settings buttons. Each opens its window (when the scene has it) on
// the panel stack; home closes them.
void BuildSliderMenuWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
