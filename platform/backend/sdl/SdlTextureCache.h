#pragma once
#include <SDL.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

class PictureWorkers;

// A decoded picture and whether all of it is opaque (worked out where it was decoded).
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  bool opaque = false;
};

// Decodes sprites into textures of one SDL renderer on first draw and keeps them in the
// sprite's backend slot. SVGs are rasterised at the size they are drawn at (sharp on dense
// screens) and again when that size grows a lot; PNGs are decoded once. Textures not used
// lately are dropped when the total passes a budget, and decoded again when needed.
//
// With background decoding on, a large SVG first shows a quick small rasterisation while
// the full-size one is made on a worker thread, so the first frame and a window resize
// do not wait for it. Off (the default), every picture is final on the frame it is drawn.
//
// Pictures asked for ahead (Prewarm) are made by two worker threads of the cache's own and
// shown final when a frame first draws them. What they hold before a frame shows them (being
// made, or made and not drawn yet) stays under a budget of its own: asks past it wait their
// turn, and a newer ask (the next scene's art while the screen fades) takes the place of
// older pictures that no frame has drawn, the largest first.
class SdlTextureCache {
 public:
  struct Picture {
    SDL_Texture* texture = nullptr;  // null: draw nothing (solid sprites are filled instead)
    bool opaque = false;             // every pixel fully opaque: no blending needed
  };

  explicit SdlTextureCache(SDL_Renderer* renderer, std::size_t budgetBytes = 48u << 20,
                           std::size_t aheadBudgetBytes = 16u << 20);
  ~SdlTextureCache();
  SdlTextureCache(const SdlTextureCache&) = delete;
  SdlTextureCache& operator=(const SdlTextureCache&) = delete;

  void SetBackgroundDecoding(bool on) { background_ = on; }
  // Marks the start of a frame (for "used lately"), and turns pictures made ahead that are
  // ready into textures, for at most about a millisecond, so that the frame that first shows
  // them (a minigame's first, after the fade) does not upload them all at once.
  void BeginFrame();
  // The texture to draw `sprite` at about `pixelWidth` x `pixelHeight` screen pixels.
  // None for solid sprites and for files that cannot be decoded (logged once per file).
  Picture Get(const Sprite& sprite, float pixelWidth, float pixelHeight);
  // Makes, side by side on worker threads, the pictures that these draws would each make
  // on the spot, so that a frame showing many new pictures (a scene's first, a window
  // opening) waits for the slowest of them rather than for all of them in turn. Pictures
  // made this way are final at once, with no quick stand-in first. Pictures already shown,
  // and with background decoding on large ones, are left to Get.
  struct Request {
    const Sprite* sprite;
    float pixelWidth, pixelHeight;
  };
  void Prefetch(const std::vector<Request>& wanted);
  // Starts making these pictures on worker threads and returns at once: pictures a coming
  // frame will show (a scene's windows, the next scene's art while the screen fades). A
  // picture asked for ahead is shown final, never as a quick stand-in: the frame that first
  // draws it takes it when it is ready, or waits for the rest of its making. Smaller ones are
  // made first: a large picture not made ahead still shows a quick stand-in at once.
  // `nextScene`: the art of the scene the screen fades to, which takes the place of any
  // picture no frame drew; otherwise a large picture takes the place of large ones only.
  void Prewarm(const std::vector<Request>& wanted, bool nextScene = false);
  // Main-thread time spent making pictures (decoding, waiting for workers, uploading) since
  // the last call, which restarts the count.
  double TakeRasterSeconds();
  std::size_t BytesInUse() const { return bytes_; }
  // Pictures that frames made themselves, or waited for all of (side by side, Prefetch), so
  // far: those not made ahead, or let go of before a frame drew them.
  std::size_t PicturesMadeOnFrames() const { return madeOnFrames_; }
  std::size_t TextureCount() const;
  // Pictures asked for ahead that are not made yet (waiting for a worker or being made).
  std::size_t PicturesAheadInMaking() const;
  // Bytes held by pictures asked for ahead that no frame has drawn yet (being made or made).
  std::size_t AheadBytesInUse() const { return aheadBytes_; }
  // Waits for background work (tests, shutdown).
  void FinishBackgroundWork();

 private:
  struct Entry;
  // The sprite's entry in this cache, made when it has none.
  Entry& EntryFor(const Sprite& sprite);
  // Whether the sprite has an entry in this cache.
  bool Known(const Sprite& sprite) const;
  // Starts a final picture of `width` x `height` on a worker thread: one of the ahead workers
  // for a picture asked for ahead, else a thread of its own.
  void StartMaking(Entry& entry, const std::string& path, int width, int height, bool ahead);
  // Takes a finished picture as the entry's final texture (one whose decoding failed marks
  // the entry failed, logged once).
  void TakeFinal(Entry& entry, DecodedPicture decoded, const std::string& path);
  // The size an SVG drawn at about this many pixels is rasterised at.
  void MadeSize(const Sprite& sprite, float pixelWidth, float pixelHeight, int* width, int* height) const;
  void Upload(Entry& entry, SDL_Surface* surface, bool opaque);
  void Drop(Entry& entry);
  void Forget(Entry* entry);
  void EvictOverBudget(const Entry* keep);
  // Hands the pictures waiting for their turn to the workers while the ahead budget has room,
  // making room from pictures of earlier asks that no frame has drawn.
  void StartWaitingAhead();
  bool DropUnshownAskedBefore(long long ask, bool anySize);
  // A picture asked for ahead is drawn now, or no longer wanted: it leaves the line of those
  // waiting for their turn and the ahead budget.
  void NeededNow(Entry& entry);
  void TakeOutOfLine(Entry& entry);
  void Unbill(Entry& entry);

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  long long frame_ = 0;
  int maxTextureSize_ = 4096;
  bool background_ = false;
  double rasterSeconds_ = 0;
  std::size_t madeOnFrames_ = 0;
  std::vector<Entry*> entries_;
  std::size_t aheadBudget_;
  std::size_t aheadBytes_ = 0;
  long long asks_ = 0;                // Prewarm calls so far
  std::deque<Entry*> waitingAhead_;   // asked for ahead, not handed to a worker yet
  long long nextSceneAsk_ = -1;       // the last ask for the next scene's art
  std::shared_ptr<char> life_;  // entries check it before calling back into the cache
  std::unique_ptr<PictureWorkers> aheadWorkers_;  // made on the first ask ahead
};

}  // namespace engine
