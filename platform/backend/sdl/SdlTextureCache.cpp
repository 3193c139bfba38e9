#include "platform/backend/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine {

struct SdlTextureCache::Entry {
  SdlTextureCache* cache = nullptr;
  std::weak_ptr<char> cacheLife;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  long long lastUse = 0;
  bool failed = false;
  ~Entry() {
    if (!cacheLife.expired()) cache->Forget(this);
  }
};

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes)
    : renderer_(renderer), budget_(budgetBytes), life_(std::make_shared<char>(0)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  if (maxTextureSize_ > 4096) maxTextureSize_ = 4096;
}

SdlTextureCache::~SdlTextureCache() {
  // Sprites outlive the cache: their entries stay, emptied, and no longer call back.
  life_.reset();
  for (Entry* e : entries_) {
    if (e->texture) SDL_DestroyTexture(e->texture);
    e->texture = nullptr;
  }
  entries_.clear();
}

std::size_t SdlTextureCache::TextureCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](Entry* e) { return e->texture; }));
}

SDL_Texture* SdlTextureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (sprite.IsSolid()) return nullptr;

  auto entry = std::static_pointer_cast<Entry>(sprite.backendData);
  if (!entry || entry->cacheLife.lock() != life_) {
    entry = std::make_shared<Entry>();
    entry->cache = this;
    entry->cacheLife = life_;
    entries_.push_back(entry.get());
    sprite.backendData = entry;
  }
  entry->lastUse = frame_;
  if (entry->failed) return nullptr;

  bool isSvg = sprite.path().size() >= 4 &&
               SDL_strcasecmp(sprite.path().c_str() + sprite.path().size() - 4, ".svg") == 0;
  int width = sprite.width(), height = sprite.height();
  if (isSvg) {
    // Rasterise at the drawn size, keeping the picture's aspect, within the texture limit.
    float scale = std::max(pixelWidth / static_cast<float>(sprite.width()), pixelHeight / static_cast<float>(sprite.height()));
    float limit = static_cast<float>(maxTextureSize_) / static_cast<float>(std::max(sprite.width(), sprite.height()));
    scale = std::clamp(scale, 1.0f / static_cast<float>(std::max(sprite.width(), sprite.height())), limit);
    width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sprite.width()) * scale)));
    height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sprite.height()) * scale)));
    // Keep what we have unless the picture is now drawn much larger than it was made.
    if (entry->texture && width <= entry->width * 5 / 4 + 1) return entry->texture;
  } else if (entry->texture) {
    return entry->texture;
  }

  SDL_Texture* texture = Decode(sprite, width, height);
  if (!texture) {
    entry->failed = true;
    return nullptr;
  }
  Store(*entry, texture, width, height);
  EvictOverBudget(entry.get());
  return texture;
}

SDL_Texture* SdlTextureCache::Decode(const Sprite& sprite, int width, int height) {
  SDL_Surface* surface = nullptr;
  bool isSvg = sprite.path().size() >= 4 &&
               SDL_strcasecmp(sprite.path().c_str() + sprite.path().size() - 4, ".svg") == 0;
  if (isSvg) {
    if (SDL_RWops* rw = SDL_RWFromFile(sprite.path().c_str(), "rb")) {
      surface = IMG_LoadSizedSVG_RW(rw, width, height);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(sprite.path().c_str());
  }
  if (!surface) {
    Log::Error("Sprite " + sprite.path() + " could not be decoded: " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("Sprite " + sprite.path() + " could not be uploaded: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

void SdlTextureCache::Store(Entry& entry, SDL_Texture* texture, int width, int height) {
  Drop(entry);
  int w = width, h = height;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  entry.texture = texture;
  entry.width = w;
  entry.height = h;
  bytes_ += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}

void SdlTextureCache::Drop(Entry& entry) {
  if (!entry.texture) return;
  SDL_DestroyTexture(entry.texture);
  bytes_ -= static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
  entry.texture = nullptr;
  entry.width = entry.height = 0;
}

void SdlTextureCache::Forget(Entry* entry) {
  Drop(*entry);
  entries_.erase(std::remove(entries_.begin(), entries_.end(), entry), entries_.end());
}

void SdlTextureCache::EvictOverBudget(const Entry* keep) {
  while (bytes_ > budget_) {
    Entry* oldest = nullptr;
    for (Entry* e : entries_)
      if (e != keep && e->texture && e->lastUse < frame_ && (!oldest || e->lastUse < oldest->lastUse)) oldest = e;
    if (!oldest) return;  // everything left is on screen this frame
    Drop(*oldest);
  }
}

}  // namespace engine
