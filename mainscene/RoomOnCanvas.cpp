#include "mainscene/RoomOnCanvas.h"

#include "platform/Camera.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

bool RoomOnCanvas::Read(const engine::ui::Canvas* canvas) {
  const engine::Camera* camera = engine::Camera::main();
  const engine::ui::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
  if (!camera || !root) {
    camera_ = nullptr;
    canvas_ = nullptr;
    moved_ = true;
    return false;
  }
  const View now{camera->gameObject().transform().position(),
                 camera->orthographicSize,
                 camera->aspect,
                 engine::Screen::width(),
                 engine::Screen::height(),
                 root->referenceResolution.get()};
  moved_ = !camera_ || now != view_;
  camera_ = camera;
  canvas_ = canvas;
  // Copied only when it changed: copying the view just put together costs more, at every
  // read, than comparing it does.
  if (moved_) view_ = now;
  return true;
}

engine::Vector2 RoomOnCanvas::ToCanvas(engine::Vector3 world) const {
  return canvas_->ScreenToCanvasPoint(camera_->WorldToScreenPoint(world).xy());
}

bool FollowedBox::Changed(const engine::Bounds& box) {
  const bool changed = !known_ || !(box.center == box_.center && box.size == box_.size);
  box_ = box;
  known_ = true;
  return changed;
}
