#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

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
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  bool Available() const { return !regularPath_.empty(); }
  // The font files chosen (empty: none found).
  const std::string& RegularPath() const { return regularPath_; }
  const std::string& BoldPath() const { return boldPath_; }
  const std::string& FallbackPath() const { return fallbackPath_; }
  // The font at a pixel size, opened on first use; null when no font is available.
  TTF_Font* Get(int pixelSize, bool bold);
  // The fallback font at a pixel size (bold drawn by the font library); null without one.
  TTF_Font* GetFallback(int pixelSize, bool bold);

 private:
  TTF_Font* Open(const std::string& path, int pixelSize, bool bold, bool fallback);
  std::string regularPath_, boldPath_, fallbackPath_;
  std::map<std::tuple<int, bool, bool>, TTF_Font*> open_;  // by size, bold, fallback
  bool ttfReady_ = false;
};

// Rendered strings, white, so one texture serves every colour; least recently used ones
// are dropped past a count or a total size.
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
  std::size_t Size() const { return lru_.size(); }
  std::size_t BytesInUse() const { return bytes_; }

 private:
  struct Item {
    std::string key;
    Texture value;
  };
  SDL_Renderer* renderer_;
  SdlFonts& fonts_;
  std::size_t capacity_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Item> lru_;  // most recent first
  std::unordered_map<std::string, std::list<Item>::iterator> index_;
  std::unordered_map<std::string, int> fittedSize_;  // by string, size, wrap and box height
};

}  // namespace engine
