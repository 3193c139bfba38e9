#include "platform/backend/sdl/SdlText.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <atomic>
#include <future>
#include <mutex>
#include <string_view>

#include "platform/Log.h"
#include "platform/backend/sdl/PictureWorkers.h"
#include "platform/backend/sdl/SdlMixedText.h"

namespace engine {

namespace {

// The font library shares one FreeType library between all fonts: fonts are opened and closed
// one at a time, whichever thread does it.
std::mutex& FontOpening() {
  static std::mutex mutex;
  return mutex;
}

// Fontconfig's answer for a font family, asked through its library with the fonts it knows
// now. A match counts only when it is the family asked for (fontconfig answers any request
// with some font) and, for a bold request, a bold face.
class FontconfigLookup {
 public:
  FontconfigLookup() : config_(FcInitLoadConfigAndFonts()) {}
  ~FontconfigLookup() {
    if (config_) FcConfigDestroy(config_);
  }
  FontconfigLookup(const FontconfigLookup&) = delete;
  FontconfigLookup& operator=(const FontconfigLookup&) = delete;

  std::string Find(const char* family, bool bold) const {
    if (!config_) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return {};
    std::string found;
    FcChar8* matchedFamily = nullptr;
    FcChar8* file = nullptr;
    int weight = 0;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(matchedFamily)) == family &&
        (!bold || (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD)))
      found = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
    std::error_code error;
    return std::filesystem::is_regular_file(found, error) ? found : std::string();
  }

 private:
  FcConfig* config_;
};

// DejaVu Sans as fontconfig finds it, else where the usual distributions put it.
std::string FindFont(const FontconfigLookup& fontconfig, bool bold) {
  if (std::string found = fontconfig.Find("DejaVu Sans", bold); !found.empty()) return found;
  const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/TTF/",
                          "/usr/local/share/fonts/", "/usr/share/fonts/dejavu-sans-fonts/"}) {
    std::string p = std::string(dir) + file;
    if (std::filesystem::exists(p)) return p;
  }
  return {};
}

std::string FindFallbackFont(const FontconfigLookup& fontconfig) {
  if (std::string found = fontconfig.Find("Droid Sans Fallback", false); !found.empty()) return found;
  const char* path = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
  return std::filesystem::exists(path) ? path : std::string();
}

}  // namespace

SdlFonts::SdlFonts() {
  const FontconfigLookup fontconfig;
  if (const char* chosen = std::getenv("CATFOSTER_FONT"); chosen && *chosen) {
    if (std::filesystem::exists(chosen)) regularPath_ = boldPath_ = chosen;
  } else {
    regularPath_ = FindFont(fontconfig, false);
    boldPath_ = FindFont(fontconfig, true);
    if (boldPath_.empty()) boldPath_ = regularPath_;
  }
  fallbackPath_ = FindFallbackFont(fontconfig);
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

SdlFonts::SdlFonts(SameFilesAs other)
    : regularPath_(other.fonts.regularPath_), boldPath_(other.fonts.boldPath_), fallbackPath_(other.fonts.fallbackPath_) {
  if (regularPath_.empty()) return;
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) regularPath_.clear();
}

SdlFonts::~SdlFonts() {
  {
    std::lock_guard<std::mutex> lock(FontOpening());
    for (auto& [key, font] : open_)
      if (font) TTF_CloseFont(font);
  }
  if (ttfReady_) TTF_Quit();
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold) {
  if (!Available()) return nullptr;
  return Open(bold ? boldPath_ : regularPath_, pixelSize, bold, false);
}

TTF_Font* SdlFonts::GetFallback(int pixelSize, bool bold) {
  if (!Available() || fallbackPath_.empty()) return nullptr;
  return Open(fallbackPath_, pixelSize, bold, true);
}

TTF_Font* SdlFonts::Open(const std::string& path, int pixelSize, bool bold, bool fallback) {
  auto key = std::make_tuple(pixelSize, bold, fallback);
  auto it = open_.find(key);
  if (it != open_.end()) {
    // With a limit, the font used last is closed last: a text's font stays open while its
    // fallback font is opened.
    if (keepAtMost_ > 0) openOrder_.splice(openOrder_.end(), openOrder_, std::find(openOrder_.begin(), openOrder_.end(), key));
    return it->second;
  }
  TTF_Font* font = nullptr;
  {
    std::lock_guard<std::mutex> lock(FontOpening());
    if (keepAtMost_ > 0) {
      while (openOrder_.size() >= keepAtMost_) {
        if (TTF_Font* oldest = open_[openOrder_.front()]) TTF_CloseFont(oldest);
        open_.erase(openOrder_.front());
        openOrder_.pop_front();
      }
      openOrder_.push_back(key);
    }
    font = TTF_OpenFont(path.c_str(), pixelSize);
  }
  if (!font) Log::Warning("Font " + path + " could not be opened: " + TTF_GetError());
  // The fallback font has no bold face: the font library thickens its strokes.
  if (font && bold && fallback) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  open_[key] = font;  // a failure is remembered, so it is logged once per size
  return font;
}

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, SdlFonts& fonts, std::size_t capacity, std::size_t budgetBytes)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity < 1 ? 1 : capacity), budget_(budgetBytes) {}

SdlTextCache::~SdlTextCache() {
  LetGoOfAhead();
  worker_.reset();  // finishes what was let go of, before its fonts close
  for (Item& item : lru_)
    if (item.value.texture) SDL_DestroyTexture(item.value.texture);
}

MadeText MakeText(SdlFonts& fonts, const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
  MadeText made;
  TTF_Font* font = fonts.Get(pixelSize, bold);
  if (!font) return made;
  TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER);
  made.lineHeight = TTF_FontLineSkip(font);
  // The fallback font, large, is opened at a size only for a text that needs it.
  TTF_Font* fallback = LacksAnyCharacter(font, text) ? fonts.GetFallback(pixelSize, bold) : nullptr;
  made.surface = NeedsFallbackFont(font, fallback, text)
                     ? RenderWithFallbackFont(font, fallback, text, std::max(0, wrapWidth), align, &made.lineHeight)
                     : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                      static_cast<Uint32>(wrapWidth > 0 ? wrapWidth : 0));
  return made;
}

// A text asked for ahead: the worker draws it at its size and, when that is taller than its
// box, at the size GetFitted would pick too.
struct SdlTextCache::Ahead {
  struct Made {
    MadeText atSize;
    int fittedSize = 0;  // 0: it fits at its size
    MadeText fitted;
    std::size_t bytes = 0;  // of the surfaces, held in the ahead budget until taken
    bool dropped = false;   // over the budget: the frame makes it
  };
  std::shared_ptr<AheadClaim> claim = std::make_shared<AheadClaim>();  // shared with the job
  std::future<Made> made;

  static void Free(Made& m) {
    if (m.atSize.surface) SDL_FreeSurface(m.atSize.surface);
    if (m.fitted.surface) SDL_FreeSurface(m.fitted.surface);
    m.atSize.surface = m.fitted.surface = nullptr;
  }
  static std::size_t Bytes(const MadeText& t) {
    return t.surface ? static_cast<std::size_t>(t.surface->w) * static_cast<std::size_t>(t.surface->h) * 4 : 0;
  }
  // GetFitted's search, on surfaces: the first size down that fits, else the smallest.
  static Made Make(SdlFonts& fonts, const Wanted& w, int smallest) {
    Made m;
    m.atSize = MakeText(fonts, w.text, w.pixelSize, w.bold, w.wrapWidth, w.align);
    if (!m.atSize.surface || m.atSize.surface->h <= w.maxHeight) return m;
    auto attempt = [&](int size) {
      if (m.fitted.surface) SDL_FreeSurface(m.fitted.surface);
      m.fitted = MakeText(fonts, w.text, size, w.bold, w.wrapWidth, w.align);
      m.fittedSize = size;
      return m.fitted.surface && m.fitted.surface->h > w.maxHeight;
    };
    if (attempt(smallest)) return m;
    int size = w.pixelSize;
    bool tooTall = true;
    while (tooTall && size > smallest) {
      size = std::max(smallest, size * 9 / 10);
      tooTall = attempt(size);
    }
    return m;
  }
};

std::string SdlTextCache::Key(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align) {
  return std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
         std::to_string(static_cast<int>(align)) + "|" + text;
}

std::string SdlTextCache::FittedKey(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                                    int maxHeight) {
  return std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "/" +
         std::to_string(static_cast<int>(align)) + "/" + std::to_string(maxHeight) + "|" + text;
}

const SdlTextCache::Texture* SdlTextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                              TextAlign align) {
  if (text.empty() || pixelSize < 1) return nullptr;
  std::string key = Key(text, pixelSize, bold, wrapWidth, align);
  if (auto it = index_.find(key); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().value.texture ? &lru_.front().value : nullptr;
  }
  Insert(key, MakeText(fonts_, text, pixelSize, bold, wrapWidth, align));
  return lru_.front().value.texture ? &lru_.front().value : nullptr;
}

void SdlTextCache::Insert(const std::string& key, MadeText made) {
  if (index_.count(key)) {
    if (made.surface) SDL_FreeSurface(made.surface);
    return;
  }
  Texture texture;
  texture.lineHeight = made.lineHeight;
  if (SDL_Surface* surface = made.surface) {
    texture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    texture.width = surface->w;
    texture.height = surface->h;
    SDL_FreeSurface(surface);
    if (texture.texture) {
      SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture.texture, SDL_ScaleModeLinear);
    }
  }
  // Strings that cannot be drawn are remembered too, so they are not retried every frame.
  lru_.push_front(Item{key, texture});
  index_[key] = lru_.begin();
  bytes_ += static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
  // The newest string always stays, however large.
  while (lru_.size() > 1 && (lru_.size() > capacity_ || bytes_ > budget_)) {
    Item& last = lru_.back();
    if (last.value.texture) SDL_DestroyTexture(last.value.texture);
    bytes_ -= static_cast<std::size_t>(last.value.width) * static_cast<std::size_t>(last.value.height) * 4;
    index_.erase(last.key);
    lru_.pop_back();
  }
}

void SdlTextCache::Prewarm(const std::vector<Wanted>& texts) {
  LetGoOfAhead();
  if (!fonts_.Available()) return;
  // The frame's own fonts at every size asked for, empty labels' included (texts dealt later,
  // a counter that changes): a frame that makes such a text itself then opens no font.
  for (const Wanted& asked : texts)
    if (asked.pixelSize >= 1) fonts_.Get(asked.pixelSize, asked.bold);
  if (!worker_) {
    workerFonts_ = std::make_unique<SdlFonts>(SdlFonts::SameFilesAs{fonts_});
    workerFonts_->KeepAtMost(4);  // the texts go to it size by size
    worker_ = std::make_unique<PictureWorkers>(1);
  }
  // Size by size, so that the worker needs few fonts open at a time.
  std::vector<const Wanted*> bySize;
  for (const Wanted& asked : texts) bySize.push_back(&asked);
  std::stable_sort(bySize.begin(), bySize.end(), [](const Wanted* a, const Wanted* b) {
    return std::make_pair(a->pixelSize, a->bold) < std::make_pair(b->pixelSize, b->bold);
  });
  for (const Wanted* each : bySize) {
    const Wanted& asked = *each;
    if (asked.text.empty() || asked.pixelSize < 1 || ahead_.size() >= capacity_) continue;
    const int smallest = std::max(1, asked.pixelSize * 3 / 5);
    Wanted w = asked;
    w.text.assign(ShownPart(asked.text, smallest, asked.wrapWidth, asked.maxHeight));
    if (index_.count(Key(w.text, w.pixelSize, w.bold, w.wrapWidth, w.align))) continue;  // made already
    std::string key = FittedKey(w.text, w.pixelSize, w.bold, w.wrapWidth, w.align, w.maxHeight);
    if (ahead_.count(key)) continue;
    auto ahead = std::make_shared<Ahead>();
    auto job = std::make_shared<std::packaged_task<Ahead::Made()>>(
        [claim = ahead->claim, w, smallest, fonts = workerFonts_.get(), held = aheadBytes_, budget = aheadBudget_] {
          if (!claim->Start()) return Ahead::Made{};
          Ahead::Made made = Ahead::Make(*fonts, w, smallest);
          made.bytes = Ahead::Bytes(made.atSize) + Ahead::Bytes(made.fitted);
          if (held->fetch_add(made.bytes) + made.bytes > budget) {  // no room: the frame makes it
            held->fetch_sub(made.bytes);
            Ahead::Free(made);
            made = Ahead::Made{};
            made.dropped = true;
          }
          if (!claim->Finish()) {  // let go of while it was made
            held->fetch_sub(made.bytes);
            Ahead::Free(made);
            return Ahead::Made{};
          }
          return made;
        });
    ahead->made = job->get_future();
    worker_->Run([job] { (*job)(); });
    ahead_.emplace(std::move(key), std::move(ahead));
  }
}

void SdlTextCache::TakeAhead(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextAlign align,
                             int maxHeight) {
  std::string fittedKey = FittedKey(text, pixelSize, bold, wrapWidth, align, maxHeight);
  auto it = ahead_.find(fittedKey);
  if (it == ahead_.end()) return;
  std::shared_ptr<Ahead> ahead = std::move(it->second);
  ahead_.erase(it);
  if (ahead->claim->TakeBackUnstarted()) return;  // not started: made on the spot, as without the ask
  Ahead::Made made = ahead->made.get();         // made, or the rest of its making
  if (made.dropped) return;
  aheadBytes_->fetch_sub(made.bytes);
  Insert(Key(text, pixelSize, bold, wrapWidth, align), made.atSize);
  if (made.fittedSize > 0) {
    Insert(Key(text, made.fittedSize, bold, wrapWidth, align), made.fitted);
    fittedSize_.emplace(std::move(fittedKey), made.fittedSize);
  }
}

void SdlTextCache::LetGoOfAhead() {
  for (auto& [key, ahead] : ahead_) {
    if (ahead->claim->LetGo()) continue;  // the worker skips it or frees what it makes
    Ahead::Made made = ahead->made.get();
    aheadBytes_->fetch_sub(made.bytes);
    Ahead::Free(made);
  }
  ahead_.clear();
}

void SdlTextCache::FinishBackgroundWork() {
  for (auto& [key, ahead] : ahead_) ahead->made.wait();
}

// The start of `text` that a box `wrapWidth` x `maxHeight` pixels can ever show at
// `smallestSize` pixels or more: no more lines than fit (a line is at least as tall as the
// font's size), each of no more characters than fit (the narrowest glyph is wider than a
// quarter of the size), with a line to spare so that the last one shown wraps as it does in
// the whole text. Cut on a character's first byte (or inside bytes that are no character);
// the text itself when it is shorter.
std::string_view SdlTextCache::ShownPart(const std::string& text, int smallestSize, int wrapWidth, int maxHeight) {
  const std::size_t lines = static_cast<std::size_t>(std::max(1, maxHeight) / std::max(1, smallestSize)) + 1;
  const std::size_t perLine = static_cast<std::size_t>(std::max(1, wrapWidth) / std::max(1, smallestSize / 4)) + 1;
  const std::size_t characters = lines * perLine;
  if (text.size() <= characters) return text;  // fewer bytes than characters allowed
  std::size_t seen = 0, breaks = 0, owed = 0;  // owed: trailing bytes the last first byte announced
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A trailing byte that no first byte announced (text that is not UTF-8) is drawn as a
    // character of its own, so it counts as one.
    const auto c = static_cast<unsigned char>(text[i]);
    const bool firstByte = (c & 0xC0) != 0x80 || owed == 0;
    if (firstByte) owed = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    else --owed;
    if (firstByte && seen++ == characters) return std::string_view(text).substr(0, i);
    if (text[i] == '\n' && ++breaks == lines) return std::string_view(text).substr(0, i);
  }
  return text;
}

const SdlTextCache::Texture* SdlTextCache::GetFitted(const std::string& whole, int pixelSize, bool bold,
                                                    int wrapWidth, TextAlign align, int maxHeight) {
  const int smallest = std::max(1, pixelSize * 3 / 5);
  // What the box can never show is not shaped at all: a name of a megabyte costs what a
  // name that fills the box costs.
  const std::string_view shown = ShownPart(whole, smallest, wrapWidth, maxHeight);
  std::string cut;
  if (shown.size() < whole.size()) cut.assign(shown);
  const std::string& text = shown.size() < whole.size() ? cut : whole;
  if (!ahead_.empty()) TakeAhead(text, pixelSize, bold, wrapWidth, align, maxHeight);
  // Most texts fit at their size: they cost one lookup, as with Get.
  const Texture* texture = Get(text, pixelSize, bold, wrapWidth, align);
  if (!texture || texture->height <= maxHeight) return texture;
  std::string key = FittedKey(text, pixelSize, bold, wrapWidth, align, maxHeight);
  if (auto it = fittedSize_.find(key); it != fittedSize_.end()) return Get(text, it->second, bold, wrapWidth, align);
  // A text too tall even at the smallest size is drawn at it, without trying the sizes
  // between (a smaller size is never taller); otherwise the first size down that fits.
  int size = smallest;
  texture = Get(text, smallest, bold, wrapWidth, align);
  if (texture && texture->height <= maxHeight) {
    size = pixelSize;
    do {
      size = std::max(smallest, size * 9 / 10);
      texture = Get(text, size, bold, wrapWidth, align);
    } while (texture && texture->height > maxHeight && size > smallest);
  }
  if (fittedSize_.size() >= 4096) fittedSize_.clear();  // texts come and go: keep it bounded
  fittedSize_.emplace(std::move(key), size);
  return texture;
}

}  // namespace engine
