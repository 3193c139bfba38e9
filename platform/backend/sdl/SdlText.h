#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/render/DrawList.h"

namespace engine {

// The interface font (DejaVu Sans, regular and bold), found at run time through fontconfig,
// else among the usual install places; CATFOSTER_FONT names a file to use instead. When
// none is found one log line says so and text is skipped. A fallback font (Droid Sans
// Fallback, for Chinese, Japanese and Korean) draws the characters the interface font lacks;
// without it they show as boxes.
class SdlFonts {
 public:
  SdlFonts();
  // The same font files, opened again for a thread of its own: a font is used by one thread
  // at a time.
  struct SameFilesAs {
    const SdlFonts& fonts;
  };
  explicit SdlFonts(SameFilesAs other);
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  bool Available() const { return !regularPath_.empty(); }
  // The font files chosen (empty: none found).
  const std::string& RegularPath() const { return regularPath_; }
  const std::string& BoldPath() const { return boldPath_; }
  const std::string& FallbackPath() const { return fallbackPath_; }
  // Keeps at most this many fonts open, closing the one used longest ago (0: no limit).
  // Each size is a font of its own, with its tables in memory.
  void KeepAtMost(std::size_t fonts) { keepAtMost_ = fonts; }
  // The font at a pixel size, opened on first use; null when no font is available.
  TTF_Font* Get(int pixelSize, bool bold);
  // The fallback font at a pixel size (bold drawn by the font library); null without one.
  TTF_Font* GetFallback(int pixelSize, bool bold);
  // Fonts opened so far (a size and style each, the fallback's included).
  std::size_t OpenCount() const { return open_.size(); }

 private:
  TTF_Font* Open(const std::string& path, int pixelSize, bool bold, bool fallback);
  std::string regularPath_, boldPath_, fallbackPath_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> open_;  // by size, bold, fallback
  std::list<std::tuple<int, bool, bool>> openOrder_;        // used longest ago first, with a limit
  std::size_t keepAtMost_ = 0;
  bool ttfReady_ = false;
};

class PictureWorkers;

// A string drawn in white, wrapped at `wrapWidth` pixels with its lines aligned, and the
// distance between its lines; no surface when it cannot be drawn. The caller frees it.
struct MadeText {
  SDL_Surface* surface = nullptr;
  int lineHeight = 0;
};
MadeText MakeText(SdlFonts& fonts, const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);

// Rendered strings, white, so one texture serves every colour; least recently used ones
// are dropped past a count or a total size. Texts asked for ahead (Prewarm) are laid out and
// drawn on a worker thread with fonts of its own, and become textures when a frame first
// draws them: the same pixels as made then.
class SdlTextCache {
 public:
  struct Texture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    int lineHeight = 0;  // from one line's top to the next's
  };

  SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t capacity = 256,
               std::size_t budgetBytes = 16u << 20);
  ~SdlTextCache();
  SdlTextCache(const SdlTextCache&) = delete;
  SdlTextCache& operator=(const SdlTextCache&) = delete;

  // The string wrapped at `wrapWidth` pixels with its lines aligned; null when it cannot be
  // drawn (no font, empty text).
  const Texture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  // The same, drawn smaller when it is taller than `maxHeight`: step by step down to 60 % of
  // `pixelSize`, the first size that fits (the smallest when none does). The size found for a
  // text too tall is remembered, so a label that keeps its text and box searches once. A
  // text longer than such a box can ever show is cut to what it can before it is drawn, so
  // any text costs about what a full box costs.
  const Texture* GetFitted(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                           int maxHeight);
  // The start of `text` that a box of `wrapWidth` x `maxHeight` pixels can ever show at
  // `smallestSize` pixels or more (the whole text when it is short); what GetFitted draws.
  static std::string_view ShownPart(const std::string& text, int smallestSize, int wrapWidth, int maxHeight);

  // A text a coming frame will draw with GetFitted.
  struct Wanted {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;
    TextAlign align = TextAlign::Center;
    int maxHeight = 0;
  };
  // Starts making these on the worker and returns at once; they replace those asked for
  // before and not drawn yet. An empty text asks only for its font to be opened. A frame that draws one before the worker has started on it
  // makes it itself; one being made is waited for.
  void Prewarm(const std::vector<Wanted>& texts);
  // Texts asked for ahead and not drawn yet (waiting, being made or made), and the bytes
  // those made hold (at most 4 MB: past it the worker drops what it made).
  std::size_t TextsAhead() const { return ahead_.size(); }
  std::size_t AheadBytesInUse() const { return *aheadBytes_; }
  // Waits for the worker (tests).
  void FinishBackgroundWork();
  std::size_t Size() const { return lru_.size(); }
  std::size_t BytesInUse() const { return bytes_; }

 private:
  struct Item {
    std::string key;
    Texture value;
  };
  struct Ahead;
  static std::string Key(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
  static std::string FittedKey(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                               int maxHeight);
  // Puts a drawn string in the cache as a texture (freeing the surface); one there already stays.
  void Insert(const std::string& key, MadeText made);
  // Takes a text asked for ahead into the cache, if it was, before a frame draws it.
  void TakeAhead(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align, int maxHeight);
  void LetGoOfAhead();
  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  std::size_t capacity_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Item> lru_;  // most recent first
  std::unordered_map<std::string, std::list<Item>::iterator> index_;
  std::unordered_map<std::string, int> fittedSize_;  // by string, size, wrap and box height
  std::unordered_map<std::string, std::shared_ptr<Ahead>> ahead_;  // by FittedKey
  // What texts made ahead and not drawn yet hold, shared with the worker, which drops what
  // would pass the budget (the frame that draws such a text makes it, as without the ask).
  std::size_t aheadBudget_ = 4u << 20;
  std::shared_ptr<std::atomic<std::size_t>> aheadBytes_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::unique_ptr<SdlFonts> workerFonts_;   // used only by the worker
  std::unique_ptr<PictureWorkers> worker_;  // goes first, before the fonts it uses
};

}  // namespace engine
