#pragma once
// The finery that the quality levels add over a room picture: from "Medium" the light that
// falls from the window, from "High" the dust drifting in it. The window is at the top
// middle of the room picture; `picture` is the rectangle the room is drawn in.
#include "content/menu/MenuArt.h"
#include "platform/GameObject.h"

void AddRoomAmbience(engine::GameObject& canvas, const MenuArt& art);
