/*
 * Finds the main camera and converts points between window pixels and world units. Both
 * conversions go through PictureRect and a fraction of the picture measured from its centre, so
 * they undo each other in x and y; z comes out as 0.
 */
#include "platform/Camera.h"

#include "platform/Screen.h"

namespace engine {

Camera* Camera::main() {
  // Which cameras are live changes only with the hierarchy; isMain is a plain field, so it
  // is read on every call.
  for (Camera* c : Engine::Current().FindObjectsOfTypeCached<Camera>())
    if (c->isMain && c->enabled()) return c;
  return nullptr;
}

Rect Camera::PictureRect(int screenWidth, int screenHeight, float aspect) {
  float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  // A window wider than the picture gets bars at the sides: 2000 x 900 at 16:9 gives a picture
  // 1600 wide that starts at x = 200.
  if (w / h > aspect) {
    float pw = h * aspect;
    return {(w - pw) / 2, 0, pw, h};
  }
  float ph = w / aspect;
  return {0, (h - ph) / 2, w, ph};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect pic = PictureRect(Screen::width(), Screen::height(), aspect);
  Vector3 cam = gameObject().transform().position();
  // Zero is the picture's centre and -0.5 and 0.5 its edges; a point in the bars lands beyond the
  // visible world.
  float u = (screen.x - pic.x) / pic.width - 0.5f;
  float v = (screen.y - pic.y) / pic.height - 0.5f;
  return {cam.x + u * ViewWidth(), cam.y + v * ViewHeight(), 0};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Rect pic = PictureRect(Screen::width(), Screen::height(), aspect);
  Vector3 cam = gameObject().transform().position();
  float u = (world.x - cam.x) / ViewWidth() + 0.5f;
  float v = (world.y - cam.y) / ViewHeight() + 0.5f;
  return {pic.x + u * pic.width, pic.y + v * pic.height, 0};
}

}  // namespace engine
