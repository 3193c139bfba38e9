#include "mainscene/RoomOnCanvas.h"

#include <memory>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"

// What the mapping depends on, looked at once a frame per root canvas and kept by the
// engine, with a count of the looks that found it changed.
class RoomOnCanvas::FrameLook : public engine::FrameSystem {
 public:
  struct View {
    const engine::Camera* camera = nullptr;
    engine::Vector3 cameraAt;
    float orthographicSize = 0, cameraAspect = 0;
    int screenWidth = 0, screenHeight = 0;
    engine::Vector2 referenceResolution;
    bool operator==(const View&) const = default;
  };

  static FrameLook& Of(engine::Engine& engine) {
    if (FrameLook* look = engine.FindSystem<FrameLook>()) return *look;
    return engine.AdoptSystem(std::make_unique<FrameLook>());
  }

  // The camera as this frame shows `root`; none without a main camera.
  const engine::Camera* Look(engine::Engine& engine, const engine::ui::Canvas& root) {
    const std::int64_t frame = engine.time().frameCount;
    if (frame == frame_ && &root == root_) return view_.camera;
    frame_ = frame;
    root_ = &root;
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
      view_.camera = nullptr;
      ++changes_;
      return nullptr;
    }
    const View now{camera,
                   camera->gameObject().transform().position(),
                   camera->orthographicSize,
                   camera->aspect,
                   engine::Screen::width(),
                   engine::Screen::height(),
                   root.referenceResolution.get()};
    // Copied only when it changed: copying the view just put together costs more, at every
    // look, than comparing it does.
    if (!(now == view_)) {
      view_ = now;
      ++changes_;
    }
    return camera;
  }
  std::uint64_t Changes() const { return changes_; }

 private:
  std::int64_t frame_ = -1;
  const engine::ui::Canvas* root_ = nullptr;
  View view_;
  std::uint64_t changes_ = 1;
};

bool RoomOnCanvas::Read(const engine::ui::Canvas* root) {
  if (root && !look_) look_ = &FrameLook::Of(root->gameObject().engine());
  const engine::Camera* camera = root ? look_->Look(root->gameObject().engine(), *root) : nullptr;
  if (!camera) {
    camera_ = nullptr;
    canvas_ = nullptr;
    moved_ = true;
    return false;
  }
  // A look onto another root canvas in between may count as a change too, which only
  // places things anew.
  moved_ = !camera_ || look_->Changes() != lookSeen_;
  lookSeen_ = look_->Changes();
  camera_ = camera;
  canvas_ = root;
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
