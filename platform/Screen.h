#pragma once
#include "platform/Math.h"

namespace engine {

// The size of the drawable area in pixels, as the backend reports it.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
};

}  // namespace engine
