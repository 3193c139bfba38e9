#pragma once
#include "platform/GameObject.h"

namespace engine::ui {

// Clips the drawing and the pointer hits of everything below its object to the object's
// rectangle (a scrolling list's viewport).
class RectMask : public Behaviour<RectMask> {};

}  // namespace engine::ui
