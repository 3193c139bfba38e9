#include "platform/backend/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <string>

#include "platform/Log.h"

namespace engine {

namespace {

// Pictures larger than this many pixels are made in the background when that is on.
constexpr long kBackgroundPixels = 512 * 512;
// The quick stand-in is made at this fraction of the width and height.
constexpr float kPreviewScale = 0.25f;

bool IsSvg(const std::string& path) {
  return path.size() >= 4 && SDL_strcasecmp(path.c_str() + path.size() - 4, ".svg") == 0;
}

// Decodes a file into a surface (SVG at the given size); null on failure. Thread-safe.
SDL_Surface* DecodeFile(const std::string& path, int width, int height) {
  if (!IsSvg(path)) return IMG_Load(path.c_str());
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  return surface;
}

bool AllOpaque(SDL_Surface* s) {
  if (!s->format->Amask) return true;
  if (SDL_LockSurface(s) != 0) return false;
  bool opaque = true;
  for (int y = 0; y < s->h && opaque; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      Uint32 pixel = 0;
      SDL_memcpy(&pixel, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
      if ((pixel & s->format->Amask) != s->format->Amask) {
        opaque = false;
        break;
      }
    }
  }
  SDL_UnlockSurface(s);
  return opaque;
}

}  // namespace

struct SdlTextureCache::Entry {
  SdlTextureCache* cache = nullptr;
  std::weak_ptr<char> cacheLife;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;
  bool preview = false;  // a quick stand-in while the full size is made
  long long lastUse = 0;
  bool failed = false;
  std::future<SDL_Surface*> pending;
  int pendingWidth = 0;

  ~Entry() {
    if (pending.valid())
      if (SDL_Surface* s = pending.get()) SDL_FreeSurface(s);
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
  FinishBackgroundWork();
  // Sprites outlive the cache: their entries stay, emptied, and no longer call back.
  life_.reset();
  for (Entry* e : entries_) {
    if (e->texture) SDL_DestroyTexture(e->texture);
    e->texture = nullptr;
    if (e->pending.valid())
      if (SDL_Surface* s = e->pending.get()) SDL_FreeSurface(s);
  }
  entries_.clear();
}

void SdlTextureCache::FinishBackgroundWork() {
  for (Entry* e : entries_)
    if (e->pending.valid()) e->pending.wait();
}

std::size_t SdlTextureCache::TextureCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](Entry* e) { return e->texture; }));
}

SdlTextureCache::Picture SdlTextureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (sprite.IsSolid()) return {};

  auto entry = std::static_pointer_cast<Entry>(sprite.backendData);
  if (!entry || entry->cacheLife.lock() != life_) {
    entry = std::make_shared<Entry>();
    entry->cache = this;
    entry->cacheLife = life_;
    entries_.push_back(entry.get());
    sprite.backendData = entry;
  }
  entry->lastUse = frame_;
  if (entry->failed) return {};

  // A full-size picture made in the background replaces the stand-in once it is ready.
  if (entry->pending.valid() && entry->pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    if (SDL_Surface* s = entry->pending.get()) {
      Upload(*entry, s);
      entry->preview = false;
      EvictOverBudget(entry.get());
    }
  }

  const std::string& path = sprite.path();
  int width = sprite.width(), height = sprite.height();
  if (IsSvg(path)) {
    MadeSize(sprite, pixelWidth, pixelHeight, &width, &height);
    // Keep what we have unless the picture is now drawn much larger than it was made.
    bool enough = entry->texture && !entry->preview && width <= entry->width * 5 / 4 + 1;
    bool coming = entry->pending.valid() && width <= entry->pendingWidth * 5 / 4 + 1;
    if (enough || (coming && entry->texture)) return {entry->texture, entry->opaque};
    if (background_ && static_cast<long>(width) * height > kBackgroundPixels) {
      if (!coming) {
        if (entry->pending.valid())
          if (SDL_Surface* s = entry->pending.get()) SDL_FreeSurface(s);
        entry->pending = std::async(std::launch::async, DecodeFile, path, width, height);
        entry->pendingWidth = width;
      }
      if (!entry->texture) {
        int pw = std::max(1, static_cast<int>(static_cast<float>(width) * kPreviewScale));
        int ph = std::max(1, static_cast<int>(static_cast<float>(height) * kPreviewScale));
        if (SDL_Surface* s = DecodeFile(path, pw, ph)) {
          Upload(*entry, s);
          entry->preview = true;
        }
      }
      if (entry->texture) return {entry->texture, entry->opaque};
    }
  } else if (entry->texture) {
    return {entry->texture, entry->opaque};
  }

  SDL_Surface* surface = DecodeFile(path, width, height);
  if (!surface) {
    Log::Error("Sprite " + path + " could not be decoded: " + IMG_GetError());
    entry->failed = true;
    return {};
  }
  Upload(*entry, surface);
  entry->preview = false;
  EvictOverBudget(entry.get());
  if (!entry->texture) entry->failed = true;
  return {entry->texture, entry->opaque};
}

void SdlTextureCache::MadeSize(const Sprite& sprite, float pixelWidth, float pixelHeight, int* width, int* height) const {
  // Rasterise at the drawn size, keeping the picture's aspect, within the texture limit.
  // A picture stretched out of its aspect is made at the smaller of its two scales, so it
  // is no larger than drawn along either side and the other side is stretched: scaled by
  // the larger one, a wide strip drawn tall came out thousands of pixels wide and was
  // shrunk again on every frame.
  float longest = static_cast<float>(std::max(sprite.width(), sprite.height()));
  float scale = std::min(pixelWidth / static_cast<float>(sprite.width()), pixelHeight / static_cast<float>(sprite.height()));
  scale = std::clamp(scale, 1.0f / longest, static_cast<float>(maxTextureSize_) / longest);
  // A hair over a whole pixel is rounding, not a bigger picture.
  *width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sprite.width()) * scale - 0.05f)));
  *height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(sprite.height()) * scale - 0.05f)));
}

void SdlTextureCache::Prefetch(const std::vector<Request>& wanted) {
  struct Job {
    std::shared_ptr<Entry> entry;
    std::future<SDL_Surface*> surface;
  };
  std::vector<Job> jobs;
  for (const Request& r : wanted) {
    const Sprite& sprite = *r.sprite;
    if (sprite.IsSolid()) continue;
    auto entry = std::static_pointer_cast<Entry>(sprite.backendData);
    if (entry && entry->cacheLife.lock() == life_ && (entry->failed || entry->pending.valid())) continue;
    // A picture already shown is remade at a new size the usual way (a stand-in first for a
    // large one, so a window resize does not wait): only new pictures are made here.
    if (entry && entry->cacheLife.lock() == life_ && entry->texture) continue;
    int width = sprite.width(), height = sprite.height();
    if (IsSvg(sprite.path())) {
      MadeSize(sprite, r.pixelWidth, r.pixelHeight, &width, &height);
      // A large one is left to Get, which shows a quick stand-in while it is made.
      if (background_ && static_cast<long>(width) * height > kBackgroundPixels) continue;
    }
    if (entry && std::any_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.entry == entry; })) continue;
    if (!entry || entry->cacheLife.lock() != life_) {
      entry = std::make_shared<Entry>();
      entry->cache = this;
      entry->cacheLife = life_;
      entries_.push_back(entry.get());
      sprite.backendData = entry;
    }
    entry->lastUse = frame_;
    jobs.push_back(Job{entry, std::async(std::launch::async, DecodeFile, sprite.path(), width, height)});
  }
  for (Job& job : jobs) {
    SDL_Surface* surface = job.surface.get();
    if (!surface) continue;  // the draw that asks for it reports the failure
    Upload(*job.entry, surface);
    job.entry->preview = false;
  }
  if (!jobs.empty()) EvictOverBudget(nullptr);
}

// Makes a texture from a decoded surface (and frees the surface).
void SdlTextureCache::Upload(Entry& entry, SDL_Surface* surface) {
  bool opaque = AllOpaque(surface);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    Log::Error("A sprite could not be uploaded: " + std::string(SDL_GetError()));
    return;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  Drop(entry);
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  entry.texture = texture;
  entry.width = w;
  entry.height = h;
  entry.opaque = opaque;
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
