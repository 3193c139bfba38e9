#pragma once
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace engine {

// A drawn frame as plain RGBA bytes, rows from the top of the picture down, so that tests
// can look at pictures without any backend header.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The pixel in row `yFromTop`; none (transparent black) outside the image.
  Color At(int x, int yFromTop) const {
    if (!Contains(x, yFromTop)) return Color::Clear();
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(yFromTop) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
  // The pixel at screen coordinates (origin bottom-left, as input and the camera use).
  Color AtScreen(int x, int y) const { return At(x, height - 1 - y); }
};

}  // namespace engine
