#include "platform/backend/sdl/SdlText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"

namespace engine {

namespace {

// Asks fontconfig for the file of a font pattern; empty when it has none.
std::string FontconfigMatch(const char* pattern) {
  std::string cmd = std::string("fc-match -f '%{file}' '") + pattern + "' 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return {};
  char buf[1024];
  std::string out;
  while (std::fgets(buf, sizeof buf, pipe)) out += buf;
  pclose(pipe);
  // fontconfig answers with some font for any pattern; only DejaVu Sans will do.
  if (out.find("DejaVuSans") == std::string::npos || !std::filesystem::exists(out)) return {};
  return out;
}

std::string FindFont(bool bold) {
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/",
                          "/usr/local/share/fonts/", "/usr/share/fonts/dejavu-sans-fonts/"}) {
    std::string p = std::string(dir) + file;
    if (std::filesystem::exists(p)) return p;
  }
  return FontconfigMatch(bold ? "DejaVu Sans:style=Bold" : "DejaVu Sans");
}

}  // namespace

SdlFonts::SdlFonts() {
  if (const char* chosen = std::getenv("CATFOSTER_FONT"); chosen && *chosen) {
    if (std::filesystem::exists(chosen)) regularPath_ = boldPath_ = chosen;
  } else {
    regularPath_ = FindFont(false);
    boldPath_ = FindFont(true);
    if (boldPath_.empty()) boldPath_ = regularPath_;
  }
  if (regularPath_.empty()) {
    Log::Warning("No DejaVu Sans font found (install fonts-dejavu-core, or set CATFOSTER_FONT): text is not drawn");
    return;
  }
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) {
    Log::Warning(std::string("The font library did not start: text is not drawn: ") + TTF_GetError());
    regularPath_.clear();
  }
}

SdlFonts::~SdlFonts() {
  for (auto& [key, font] : open_)
    if (font) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
  if (!Available()) return nullptr;
  auto key = std::make_pair(pixelSize, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second;
  const std::string& path = bold ? boldPath_ : regularPath_;
  TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
  if (!font) Log::Warning("Font " + path + " could not be opened: " + TTF_GetError());
  open_[key] = font;  // a failure is remembered, so it is logged once per size
  return font;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t capacity, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity < 1 ? 1 : capacity), budget_(budgetBytes) {}

SdlTextCache::~SdlTextCache() {
  for (Item& item : lru_)
    if (item.value.texture) SDL_DestroyTexture(item.value.texture);
}

const SdlTextCache::Texture* SdlTextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                              TextAlign align) {
  if (text.empty() || pixelSize < 1) return nullptr;
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                    std::to_string(static_cast<int>(align)) + "|" + text;
  if (auto it = index_.find(key); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().value.texture ? &lru_.front().value : nullptr;
  }

  Texture made;
  if (TTF_Font* font = fonts_.Get(pixelSize, bold)) {
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
    if (surface) {
      made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      made.width = surface->w;
      made.height = surface->h;
      made.lineHeight = TTF_FontLineSkip(font);
      SDL_FreeSurface(surface);
      if (made.texture) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
      }
    }
  }
  // Strings that cannot be drawn are remembered too, so they are not retried every frame.
  lru_.push_front(Item{key, made});
  index_[key] = lru_.begin();
  bytes_ += static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height) * 4;
  // The newest string always stays, however large.
  while (lru_.size() > 1 && (lru_.size() > capacity_ || bytes_ > budget_)) {
    Item& last = lru_.back();
    if (last.value.texture) SDL_DestroyTexture(last.value.texture);
    bytes_ -= static_cast<std::size_t>(last.value.width) * static_cast<std::size_t>(last.value.height) * 4;
    index_.erase(last.key);
    lru_.pop_back();
  }
  return lru_.front().value.texture ? &lru_.front().value : nullptr;
}

const SdlTextCache::Texture* SdlTextCache::GetFitted(const std::string& text, int pixelSize, bool bold,
                                                    int wrapWidth, TextAlign align, int maxHeight) {
  if (text.empty() || pixelSize < 1) return nullptr;
  std::string key = std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
                    std::to_string(static_cast<int>(align)) + "/" + std::to_string(maxHeight) + "|" + text;
  if (auto it = fittedSize_.find(key); it != fittedSize_.end()) return Get(text, it->second, bold, wrapWidth, align);
  const int smallest = std::max(1, pixelSize * 3 / 5);
  int size = pixelSize;
  const Texture* texture = Get(text, size, bold, wrapWidth, align);
  while (texture && texture->height > maxHeight && size > smallest) {
    size = std::max(smallest, size * 9 / 10);
    texture = Get(text, size, bold, wrapWidth, align);
  }
  if (fittedSize_.size() >= 4096) fittedSize_.clear();  // texts come and go: keep it bounded
  fittedSize_.emplace(std::move(key), size);
  return texture;
}

}  // namespace engine
