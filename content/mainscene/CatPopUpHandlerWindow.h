#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The cat details pop-up ("PopUp"), run by CatPopUpHandler: name, fullness and entertainment bars,
// relationship picture, feed, play, store and rehome buttons, the five stat boxes, the special-cat box and a
// close control; and the selection input that opens it on a tapped cat. Needs the tutorial text and button,
// and the rehome board and storage list when they exist.
void BuildCatPopUpHandlerWindow(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);
