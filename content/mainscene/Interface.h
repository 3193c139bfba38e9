#pragma once
struct GameContent;
struct MainSceneWindows;
namespace engine {
class Engine;
}

// The frame every main-scene window lives in: the interface canvas (1280x720 reference),
// the event system, the panel stack (Esc closes the topmost window) and the room's
// background collider, which a tap hits when it misses every cat (it clears the selection),
// and the one Yes/No question any window may ask ("ConfirmDialog").
void BuildInterface(engine::Engine& engine, const GameContent& content, MainSceneWindows& windows);

// Stacks the canvas from the room up, once every window is built: the room's own controls
// (the help button), the pop-up and its boxes, then the windows that cover the room (their
// dim screens over all of it), then the side tray, which switches between the windows, and
// over everything a question being asked and the goodbye that may follow its Yes.
void LayerMainSceneInterface(MainSceneWindows& windows);
