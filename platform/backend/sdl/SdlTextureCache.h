#pragma once
#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

// Decodes sprites into textures of one SDL renderer on first draw and keeps them in the
// sprite's backend slot. SVGs are rasterised at the size they are drawn at (sharp on dense
// screens) and again when that size grows a lot; PNGs are decoded once. Textures not used
// lately are dropped when the total passes a budget, and decoded again when needed.
class SdlTextureCache {
 public:
  explicit SdlTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = 48u << 20);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  // Marks the start of a frame (for "used lately").
  void BeginFrame() { ++frame_; }
  // The texture to draw `sprite` at about `pixelWidth` x `pixelHeight` screen pixels; null
  // when the file cannot be decoded (logged once per file) and for solid sprites.
  SDL_Texture* Get(const Sprite& sprite, float pixelWidth, float pixelHeight);
  std::size_t BytesInUse() const { return bytes_; }
  std::size_t TextureCount() const;

 private:
  struct Entry;
  SDL_Texture* Decode(const Sprite& sprite, int width, int height);
  void Store(Entry& entry, SDL_Texture* texture, int width, int height);
  void Drop(Entry& entry);
  void Forget(Entry* entry);
  void EvictOverBudget(const Entry* keep);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  long long frame_ = 0;
  int maxTextureSize_ = 4096;
  std::vector<Entry*> entries_;
  std::shared_ptr<char> life_;  // entries check it before calling back into the cache
};

}  // namespace engine
