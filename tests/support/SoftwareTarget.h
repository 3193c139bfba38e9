#pragma once
// A software renderer drawing into a surface of its own, as an offscreen window does, for
// tests that compare the pixels of textures made in different ways.
#include <SDL.h>

#include <cstddef>
#include <vector>

class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888)),
        renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  bool Ok() const { return renderer_ != nullptr; }
  SDL_Renderer* renderer() { return renderer_; }

  // The texture's pixels as RGBA bytes, copied 1:1 into the surface.
  std::vector<Uint8> PixelsOf(SDL_Texture* texture) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_Rect at{0, 0, w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
    SDL_RenderFlush(renderer_);
    const Uint8* p = static_cast<const Uint8*>(surface_->pixels);
    return std::vector<Uint8>(p, p + static_cast<std::size_t>(surface_->pitch) * surface_->h);
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};
