// Arbitrary bytes as a label's text through the two-font layout (names come from save files
// that other programs write). The first byte picks the wrap width and the alignment. Every
// input must draw or give nothing, never crash; a drawn text is whole lines high.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/backend/sdl/SdlMixedText.h"
#include "platform/backend/sdl/SdlText.h"

namespace {
void Require(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static engine::SdlFonts fonts;
  TTF_Font* main = fonts.Get(20, false);
  TTF_Font* fallback = fonts.GetFallback(20, false);
  if (!main || !fallback || size == 0) return 0;  // without both fonts there is nothing to lay out
  const int wrapWidth = (data[0] & 0x3F) * 8;
  const auto align = static_cast<engine::TextAlign>((data[0] >> 6) % 3);
  // Long inputs add nothing but time: a label holds a name or a few sentences.
  const std::string text(reinterpret_cast<const char*>(data + 1), std::min<std::size_t>(size - 1, 1024));
  engine::NeedsFallbackFont(main, fallback, text);
  int lineHeight = 0;
  if (SDL_Surface* surface = engine::RenderWithFallbackFont(main, fallback, text, wrapWidth, align, &lineHeight)) {
    Require(lineHeight > 0 && surface->w >= 1 && surface->h >= lineHeight && surface->h % lineHeight == 0);
    SDL_FreeSurface(surface);
  }
  return 0;
}
