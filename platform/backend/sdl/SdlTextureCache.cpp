#include "platform/backend/sdl/SdlTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <atomic>
#include <future>
#include <string>
#include <unordered_map>

#include "platform/backend/sdl/PictureWorkers.h"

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

DecodedPicture DecodeAndCheck(const std::string& path, int width, int height) {
  SDL_Surface* surface = DecodeFile(path, width, height);
  return DecodedPicture{surface, surface && AllOpaque(surface)};
}

void Free(DecodedPicture d) {
  if (d.surface) SDL_FreeSurface(d.surface);
}

DecodedPicture AheadJob(const std::string& path, int width, int height, AheadClaim& claim) {
  if (!claim.Start()) return {};  // let go of before it started
  DecodedPicture made = DecodeAndCheck(path, width, height);
  if (claim.Finish()) return made;
  Free(made);  // let go of while it was being made
  return {};
}

// Adds the main-thread time of its scope to a total.
class TimedScope {
 public:
  explicit TimedScope(double& total) : total_(total), start_(std::chrono::steady_clock::now()) {}
  ~TimedScope() { total_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  TimedScope(const TimedScope&) = delete;
  TimedScope& operator=(const TimedScope&) = delete;

 private:
  double& total_;
  std::chrono::steady_clock::time_point start_;
};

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
  std::future<DecodedPicture> pending;  // a final picture being made on a worker
  int pendingWidth = 0;
  std::string pendingPath;
  bool ahead = false;  // the pending picture was asked for ahead: waited for, never stood in for
  // For a picture made by the ahead workers: whether it is still wanted.
  std::shared_ptr<AheadClaim> aheadClaim;
  // Asked for ahead: waiting for its turn (at pendingPath, pendingWidth x waitingHeight),
  // which ask it came with, and the bytes it holds in the ahead budget until a frame draws it.
  bool waiting = false;
  int waitingHeight = 0;
  long long askedIn = 0;
  std::size_t billed = 0;

  // Lets go of the pending picture. One the ahead workers make is not waited for: the job
  // makes nothing if it has not started, and frees what it made if it has.
  void DropPending() {
    if (!pending.valid()) return;
    if (aheadClaim && aheadClaim->LetGo()) {
      Forsake();
      return;
    }
    Free(pending.get());
  }
  // Takes back a picture asked for ahead that no worker has started on: a frame that needs it
  // makes it at once rather than waiting behind the others asked for.
  bool TakeBackUnstarted() {
    if (!aheadClaim || !aheadClaim->TakeBackUnstarted()) return false;
    Forsake();
    return true;
  }
  void Forsake() {
    pending = {};
    aheadClaim.reset();
    ahead = false;
  }

  bool PendingReady() const {
    return pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  ~Entry() {
    DropPending();
    if (!cacheLife.expired()) cache->Forget(this);
  }
};

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes, std::size_t aheadBudgetBytes)
    : renderer_(renderer), budget_(budgetBytes), aheadBudget_(aheadBudgetBytes), life_(std::make_shared<char>(0)) {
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
    e->DropPending();
  }
  entries_.clear();
  waitingAhead_.clear();
}

void SdlTextureCache::FinishBackgroundWork() {
  for (Entry* e : entries_)
    if (e->pending.valid()) e->pending.wait();
}

std::size_t SdlTextureCache::TextureCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](Entry* e) { return e->texture; }));
}

std::size_t SdlTextureCache::PicturesAheadInMaking() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [](Entry* e) { return e->waiting || (e->ahead && e->pending.valid() && !e->PendingReady()); }));
}

void SdlTextureCache::BeginFrame() {
  ++frame_;
  constexpr double kUploadSeconds = 0.001;
  double spent = 0;
  for (Entry* e : entries_) {
    if (spent >= kUploadSeconds) break;
    if (!e->ahead || !e->PendingReady()) continue;
    TimedScope timed(spent);
    DecodedPicture made = e->pending.get();
    if (!made.surface) {
      Log::Error("Sprite " + e->pendingPath + " could not be decoded");
      e->failed = true;
      Unbill(*e);
      continue;
    }
    // Not over the budget here: what the last frame showed may be shown again in this one.
    Upload(*e, made.surface, made.opaque);
    e->preview = false;
    e->ahead = false;
    // Counted as used now, so that the budget lets go of art earlier scenes drew long ago
    // before a picture made for the frames to come.
    e->lastUse = frame_;
  }
  rasterSeconds_ += spent;
  StartWaitingAhead();
}

double SdlTextureCache::TakeRasterSeconds() {
  double taken = rasterSeconds_;
  rasterSeconds_ = 0;
  return taken;
}

bool SdlTextureCache::Known(const Sprite& sprite) const {
  auto entry = std::static_pointer_cast<Entry>(sprite.backendData);
  return entry && entry->cacheLife.lock() == life_;
}

SdlTextureCache::Entry& SdlTextureCache::EntryFor(const Sprite& sprite) {
  if (!Known(sprite)) {
    auto entry = std::make_shared<Entry>();
    entry->cache = this;
    entry->cacheLife = life_;
    entries_.push_back(entry.get());
    sprite.backendData = entry;
  }
  return *std::static_pointer_cast<Entry>(sprite.backendData);
}

void SdlTextureCache::StartMaking(Entry& entry, const std::string& path, int width, int height, bool ahead) {
  NeededNow(entry);
  entry.DropPending();
  entry.pendingWidth = width;
  entry.pendingPath = path;
  entry.ahead = ahead;
  entry.aheadClaim.reset();
  if (!ahead) {  // a frame waits for it, or shows a stand-in meanwhile: a thread of its own
    entry.pending = std::async(std::launch::async, DecodeAndCheck, path, width, height);
    return;
  }
  if (!aheadWorkers_) aheadWorkers_ = std::make_unique<PictureWorkers>();
  auto claim = std::make_shared<AheadClaim>();
  auto job = std::make_shared<std::packaged_task<DecodedPicture()>>(
      [path, width, height, claim] { return AheadJob(path, width, height, *claim); });
  entry.pending = job->get_future();
  entry.aheadClaim = std::move(claim);
  aheadWorkers_->Run([job] { (*job)(); });
}

void SdlTextureCache::TakeFinal(Entry& entry, DecodedPicture decoded, const std::string& path) {
  if (!decoded.surface) {
    Log::Error("Sprite " + path + " could not be decoded");
    entry.failed = true;
    return;
  }
  Upload(entry, decoded.surface, decoded.opaque);
  entry.preview = false;
  EvictOverBudget(&entry);
  if (!entry.texture) entry.failed = true;
}

SdlTextureCache::Picture SdlTextureCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  if (sprite.IsSolid()) return {};

  Entry& entry = EntryFor(sprite);
  entry.lastUse = frame_;
  NeededNow(entry);
  if (entry.failed) return {};
  const std::string& path = sprite.path();

  // A full-size picture made in the background replaces the stand-in once it is ready.
  if (entry.PendingReady()) {
    TimedScope timed(rasterSeconds_);
    TakeFinal(entry, entry.pending.get(), path);
    if (entry.failed) return {};
  }

  int width = sprite.width(), height = sprite.height();
  if (IsSvg(path)) MadeSize(sprite, pixelWidth, pixelHeight, &width, &height);
  // Keep what we have unless the picture is now drawn much larger than it was made.
  bool enough = entry.texture && !entry.preview && (!IsSvg(path) || width <= entry.width * 5 / 4 + 1);
  if (enough) return {entry.texture, entry.opaque};
  if (entry.ahead && entry.TakeBackUnstarted() && entry.texture) return {entry.texture, entry.opaque};
  bool coming = entry.pending.valid() && width <= entry.pendingWidth * 5 / 4 + 1;
  if (coming && entry.texture) return {entry.texture, entry.opaque};

  TimedScope timed(rasterSeconds_);
  // Asked for ahead and being made: the rest of its making is shorter than a new one.
  if (coming && entry.ahead) {
    TakeFinal(entry, entry.pending.get(), path);
    if (entry.texture || entry.failed) return {entry.texture, entry.opaque};
  }
  if (IsSvg(path) && background_ && static_cast<long>(width) * height > kBackgroundPixels) {
    if (!coming) StartMaking(entry, path, width, height, false);
    if (!entry.texture) {
      int pw = std::max(1, static_cast<int>(static_cast<float>(width) * kPreviewScale));
      int ph = std::max(1, static_cast<int>(static_cast<float>(height) * kPreviewScale));
      ++madeOnFrames_;
      if (SDL_Surface* s = DecodeFile(path, pw, ph)) {
        Upload(entry, s, AllOpaque(s));
        entry.preview = true;
      }
    }
    if (entry.texture) return {entry.texture, entry.opaque};
  }

  ++madeOnFrames_;
  SDL_Surface* surface = DecodeFile(path, width, height);
  if (!surface) {
    Log::Error("Sprite " + path + " could not be decoded: " + IMG_GetError());
    entry.failed = true;
    return {};
  }
  TakeFinal(entry, DecodedPicture{surface, AllOpaque(surface)}, path);
  return {entry.texture, entry.opaque};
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
  std::vector<Entry*> started;
  std::vector<const std::string*> paths;
  for (const Request& r : wanted) {
    const Sprite& sprite = *r.sprite;
    if (sprite.IsSolid()) continue;
    // A picture already shown is remade at a new size the usual way (a stand-in first for a
    // large one, so a window resize does not wait): only new pictures are made here. One
    // being made already (asked for twice, or ahead) is left to Get.
    if (Known(sprite)) {
      Entry& known = EntryFor(sprite);
      known.TakeBackUnstarted();
      NeededNow(known);
      if (known.failed || known.pending.valid() || known.texture) continue;
    }
    int width = sprite.width(), height = sprite.height();
    if (IsSvg(sprite.path())) {
      MadeSize(sprite, r.pixelWidth, r.pixelHeight, &width, &height);
      // A large one is left to Get, which shows a quick stand-in while it is made.
      if (background_ && static_cast<long>(width) * height > kBackgroundPixels) continue;
    }
    Entry& entry = EntryFor(sprite);
    entry.lastUse = frame_;
    StartMaking(entry, sprite.path(), width, height, false);
    started.push_back(&entry);
    paths.push_back(&sprite.path());
  }
  if (started.empty()) return;
  madeOnFrames_ += started.size();
  TimedScope timed(rasterSeconds_);
  for (std::size_t i = 0; i < started.size(); ++i) TakeFinal(*started[i], started[i]->pending.get(), *paths[i]);
}

void SdlTextureCache::Prewarm(const std::vector<Request>& wanted, bool nextScene) {
  ++asks_;
  if (nextScene) nextSceneAsk_ = asks_;
  struct Asked {
    Entry* entry;
    int width, height;
  };
  std::vector<Asked> fresh;
  std::unordered_map<Entry*, std::size_t> inFresh;
  for (const Request& r : wanted) {
    const Sprite& sprite = *r.sprite;
    if (sprite.IsSolid()) continue;
    Entry& entry = EntryFor(sprite);
    if (entry.failed) continue;
    int width = sprite.width(), height = sprite.height();
    const bool svg = IsSvg(sprite.path());
    if (svg) MadeSize(sprite, r.pixelWidth, r.pixelHeight, &width, &height);
    bool enough = entry.texture && !entry.preview && (!svg || width <= entry.width * 5 / 4 + 1);
    // Made ahead much larger than now asked for (the cat at a minigame's size, back in the
    // room) and never drawn: made again at this size, so that it holds less of the budget.
    if (enough && entry.billed > 0 && svg && entry.width > width * 5 / 4 + 1) {
      Drop(entry);
      Unbill(entry);
      enough = false;
    }
    if (entry.billed > 0 && (enough || entry.pending.valid())) entry.askedIn = asks_;  // still wanted
    if (enough) continue;
    if (entry.pending.valid()) {
      // Already being made at about this size: it is waited for rather than stood in for.
      // One being made much smaller is left to finish; the frame that draws it remakes it.
      if (width <= entry.pendingWidth * 5 / 4 + 1) entry.ahead = true;
      continue;
    }
    // Asked for at two sizes (shown in two places), it is made at the larger.
    if (auto twice = inFresh.find(&entry); twice != inFresh.end()) {
      Asked& first = fresh[twice->second];
      if (width > first.width) first = Asked{&entry, width, height};
      continue;
    }
    TakeOutOfLine(entry);  // asked again: it takes its place in this ask
    entry.pendingPath = sprite.path();
    inFresh.emplace(&entry, fresh.size());
    fresh.push_back(Asked{&entry, width, height});
  }
  // The smallest first: a picture under the stand-in size would be made on the frame that
  // shows it, a larger one only shows a quick stand-in for a moment.
  std::stable_sort(fresh.begin(), fresh.end(), [](const Asked& a, const Asked& b) {
    return static_cast<long>(a.width) * a.height < static_cast<long>(b.width) * b.height;
  });
  // This ask goes before those still waiting from earlier ones.
  for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) {
    Entry& entry = *it->entry;
    entry.waiting = true;
    entry.pendingWidth = it->width;
    entry.waitingHeight = it->height;
    entry.askedIn = asks_;
    waitingAhead_.push_front(&entry);
  }
  StartWaitingAhead();
}

void SdlTextureCache::StartWaitingAhead() {
  while (!waitingAhead_.empty()) {
    Entry& next = *waitingAhead_.front();
    const std::size_t bytes = static_cast<std::size_t>(next.pendingWidth) * static_cast<std::size_t>(next.waitingHeight) * 4;
    // One picture larger than the whole budget is still made, alone.
    if (aheadBytes_ > 0 && aheadBytes_ + bytes > aheadBudget_) {
      constexpr std::size_t kLarge = static_cast<std::size_t>(kBackgroundPixels) * 4;
      if (DropUnshownAskedBefore(next.askedIn, bytes <= kLarge || next.askedIn == nextSceneAsk_)) continue;
      return;
    }
    waitingAhead_.pop_front();
    next.waiting = false;
    StartMaking(next, next.pendingPath, next.pendingWidth, next.waitingHeight, true);
    next.billed = bytes;
    aheadBytes_ += bytes;
  }
}

bool SdlTextureCache::DropUnshownAskedBefore(long long ask, bool anySize) {
  // The largest first (shown after all, it has a quick stand-in), then the oldest ask's. A
  // large picture, which has a stand-in itself, takes the place of large ones only, unless it
  // is the next scene's.
  constexpr std::size_t kLarge = static_cast<std::size_t>(kBackgroundPixels) * 4;
  Entry* oldest = nullptr;
  for (Entry* e : entries_)
    if (e->billed > 0 && e->texture && !e->pending.valid() && e->askedIn < ask && (anySize || e->billed > kLarge) &&
        (!oldest || e->billed > oldest->billed || (e->billed == oldest->billed && e->askedIn < oldest->askedIn)))
      oldest = e;
  if (!oldest) return false;
  // Never drawn, so no frame holds it. It goes to the back of the line, to be made again once
  // the pictures asked for since are drawn.
  const int width = oldest->width, height = oldest->height;
  Drop(*oldest);
  Unbill(*oldest);
  oldest->waiting = true;
  oldest->pendingWidth = width;
  oldest->waitingHeight = height;
  waitingAhead_.push_back(oldest);
  return true;
}

void SdlTextureCache::TakeOutOfLine(Entry& entry) {
  if (!entry.waiting) return;
  entry.waiting = false;
  waitingAhead_.erase(std::remove(waitingAhead_.begin(), waitingAhead_.end(), &entry), waitingAhead_.end());
}

void SdlTextureCache::NeededNow(Entry& entry) {
  TakeOutOfLine(entry);
  Unbill(entry);
}

void SdlTextureCache::Unbill(Entry& entry) {
  aheadBytes_ -= entry.billed;
  entry.billed = 0;
}

// Makes a texture from a decoded surface (and frees the surface).
void SdlTextureCache::Upload(Entry& entry, SDL_Surface* surface, bool opaque) {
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
  NeededNow(*entry);  // out of the line and the ahead budget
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
    Unbill(*oldest);
  }
}

}  // namespace engine
