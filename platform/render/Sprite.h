#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/Math.h"

namespace engine {

// A missing or broken asset file. The message names the file.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most an authored description file (the catalogue, an animation list) may hold. They
// take a few KB; a larger file is broken content, reported as such, not read into memory.
inline constexpr std::size_t kMaxDescriptionFileBytes = std::size_t{16} << 20;

// A picture loaded from an SVG or PNG file. Loading checks that the file exists and reads
// its pixel size; the backend decodes and uploads it on first draw and caches the result.
class Sprite {
 public:
  // Throws AssetError naming the file when it is missing or not a readable SVG/PNG.
  static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100.0f,
                                      Vector2 pivot = {0.5f, 0.5f});
  // A sprite with no file: a solid white rectangle of the given pixel size (fades, bars).
  static std::shared_ptr<Sprite> Solid(int width, int height, float pixelsPerUnit = 100.0f);

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 WorldSize() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }
  bool IsSolid() const { return path_.empty(); }

  // Backend cache slot: the decoded texture, owned by the backend that set it.
  mutable std::shared_ptr<void> backendData;

 private:
  std::string path_;
  int width_ = 0, height_ = 0;
  float pixelsPerUnit_ = 100.0f;
  Vector2 pivot_{0.5f, 0.5f};
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
