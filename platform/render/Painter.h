#pragma once
#include "platform/render/DrawList.h"

namespace engine {

// Turns a gathered, sorted DrawList into pixels. Each backend has its own; the renderer
// that gathers the list is shared.
class Painter {
 public:
  virtual ~Painter() = default;
  // Draws the whole picture: background, world items through the list's view, then the
  // canvas items scaled to the letterboxed picture.
  virtual void Paint(const DrawList& list) = 0;
};

}  // namespace engine
