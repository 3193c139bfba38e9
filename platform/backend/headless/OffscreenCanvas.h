#pragma once
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/backend/sdl/SdlPainter.h"
#include "platform/render/Image.h"

namespace engine {

// A picture in memory drawn by SDL's software renderer: no window and no video driver.
// The headless backend paints into it when drawing is on.
class OffscreenCanvas {
 public:
  OffscreenCanvas(int width, int height);
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  bool Ok() const { return painter_ != nullptr; }
  SdlPainter& painter() { return *painter_; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }

  // Screen coordinates, origin bottom-left. False outside the picture.
  bool ReadPixel(int x, int y, Color* out) const;
  Image Snapshot() const;
  bool SavePng(const std::string& path) const;

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlPainter> painter_;
};

}  // namespace engine
