#pragma once
#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/replay/ReplayScript.h"

namespace engine {

// Recorded points are in the 1280x720 reference frame: the letterboxed picture scaled to
// that size, whatever the window's size. These convert to and from the screen as it is now.
struct ReferenceFrame {
  static Rect Picture() {
    return Camera::PictureRect(Screen::width(), Screen::height(),
                               ReplayScript::kReferenceWidth / ReplayScript::kReferenceHeight);
  }
  static Vector2 FromScreen(Vector2 screen) {
    const Rect pic = Picture();
    return {(screen.x - pic.x) * (ReplayScript::kReferenceWidth / pic.width),
            (screen.y - pic.y) * (ReplayScript::kReferenceHeight / pic.height)};
  }
  static Vector2 ToScreen(Vector2 reference) {
    const Rect pic = Picture();
    return {pic.x + reference.x * (pic.width / ReplayScript::kReferenceWidth),
            pic.y + reference.y * (pic.height / ReplayScript::kReferenceHeight)};
  }
};

}  // namespace engine
