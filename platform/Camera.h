#pragma once
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {

// An orthographic camera. `orthographicSize` is half the visible height in world units;
// the visible width follows the reference aspect (the backend letterboxes the picture to it).
class Camera : public Behaviour<Camera> {
 public:
  float orthographicSize = 4.5f;
  float aspect = 16.0f / 9.0f;  // reference aspect of the picture
  Color backgroundColor{0.1f, 0.1f, 0.12f, 1};
  bool isMain = true;

  // The first active camera marked main, or none.
  static Camera* main();
  // Screen pixels (origin bottom-left of the window) to world units, and back. The
  // letterboxed picture is centred in the window.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The picture's rectangle inside the window, in screen pixels (origin bottom-left).
  static Rect PictureRect(int screenWidth, int screenHeight, float aspect);
  float ViewWidth() const { return orthographicSize * 2 * aspect; }
  float ViewHeight() const { return orthographicSize * 2; }
};

}  // namespace engine
