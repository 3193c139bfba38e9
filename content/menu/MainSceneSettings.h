#pragma once
// The main scene's share of the menus: the player's input actions (focus, confirm and
// close read through them), the settings page the side tray opens, the quality finery over
// the room, and the side tray's key.
#include "platform/Engine.h"

struct GameContent;
struct MainSceneWindows;

// After the interface frame, before the side tray (which opens windows.settings).
void BuildMainSceneSettings(engine::Engine& e, const GameContent& content, MainSceneWindows& windows);
// After the side tray: its key slides it out and back while no other window is open, and
// the tray's settings button works again once the page is closed.
void BindSideTrayKey(engine::Engine& e, MainSceneWindows& windows);
