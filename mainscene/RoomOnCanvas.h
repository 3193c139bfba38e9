#pragma once
#include <cstdint>

#include "platform/Math.h"
#include "platform/physics/Bounds.h"

namespace engine {
class Camera;
class Engine;
}
namespace engine::ui {
class Canvas;
}

// Where the main camera shows a point of the room on an interface canvas, in the canvas's
// pixels. Something that keeps a rectangle over a cat reads it once a frame and learns
// whether what the mapping depends on (where the camera looks and how far it sees, the
// window's size, the canvas's reference size) changed since its last read: when nothing did
// and the cat stood still, the rectangle is already where it belongs.
//
// The room's followers all read it each frame, and nothing moves the camera or resizes the
// window while the frame ticks, so the first read of a frame looks and the others of that
// frame onto the same canvas take what it found.
class RoomOnCanvas {
 public:
  // Takes the mapping onto the root canvas `root` (a rectangle's rootCanvas()) as it is
  // now; false without a main camera or a canvas, and then nothing maps until a later read
  // finds both.
  bool Read(const engine::ui::Canvas* root);
  // Whether the last read found a mapping other than the read before it did (the first
  // read, and the first after a failed one, always do).
  bool Moved() const { return moved_; }
  // A world point in canvas pixels, through the last read's camera and canvas.
  engine::Vector2 ToCanvas(engine::Vector3 world) const;

 private:
  class FrameLook;
  const engine::Camera* camera_ = nullptr;
  const engine::ui::Canvas* canvas_ = nullptr;
  FrameLook* look_ = nullptr;     // this engine's, found at the first read
  std::uint64_t lookSeen_ = 0;   // the look's count of changes at the last read
  bool moved_ = true;
};

// A cat's box as a follower last placed its rectangle over it, to tell whether it moved.
class FollowedBox {
 public:
  // Whether `box` differs from the box last noted (or none was), noting it.
  bool Changed(const engine::Bounds& box);
  // Forgets the box, so the next one counts as changed.
  void Forget() { known_ = false; }

 private:
  engine::Bounds box_;
  bool known_ = false;
};
