/*
 * Holds an SDL surface, a software renderer that draws into it and a painter on top of that
 * renderer. The constructor builds them in that order and stops at the first failure, which leaves
 * painter_ null and Ok() false, so check Ok() before using painter(). The reading methods work
 * directly on the surface's pixels.
 */
#include "platform/backend/headless/OffscreenCanvas.h"

#include <SDL_image.h>

#include "platform/Log.h"

namespace engine {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface_) {
    Log::Error(std::string("No offscreen picture could be made: ") + SDL_GetError());
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Log::Error(std::string("No software renderer could be made: ") + SDL_GetError());
    return;
  }
  painter_ = std::make_unique<SdlPainter>(renderer_, surface_->format->format);
}

OffscreenCanvas::~OffscreenCanvas() {
  painter_.reset();  // its textures belong to the renderer
  // The renderer draws into the surface, so it is destroyed first. Either may be null after a
  // failed construction.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Pixels are packed 32-bit words; SDL_GetRGBA unpacks them whatever the byte order.
bool OffscreenCanvas::ReadPixel(int x, int y, Color* out) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return false;
  // Rows are stored top first: at height 720, y = 0 reads row 719.
  int row = surface_->h - 1 - y;
  // The pitch is the length of a row in bytes and can exceed w * 4 where rows are padded.
  auto* p = static_cast<const Uint8*>(surface_->pixels) + row * surface_->pitch + x * 4;
  Uint32 pixel;
  SDL_memcpy(&pixel, p, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
  if (out) *out = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  return true;
}

Image OffscreenCanvas::Snapshot() const {
  Image img;
  if (!surface_) return img;
  img.width = surface_->w;
  img.height = surface_->h;
  // The copy is packed without row padding and starts with the top row, unlike ReadPixel(), which
  // counts y from the bottom.
  img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
  for (int y = 0; y < img.height; ++y) {
    auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    for (int x = 0; x < img.width; ++x) {
      Uint32 pixel;
      SDL_memcpy(&pixel, row + x * 4, 4);
      // At width 1280, the pixel at x = 2, y = 1 starts at byte 5128.
      Uint8* dst = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
      SDL_GetRGBA(pixel, surface_->format, &dst[0], &dst[1], &dst[2], &dst[3]);
    }
  }
  return img;
}

bool OffscreenCanvas::SavePng(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    Log::Warning("Screenshot " + path + " not written: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
