// Arbitrary bytes as a label's text through the two-font layout (names come from save files
// that other programs write), as long as a save can hold. The first byte picks the wrap
// width and the alignment, the second the box's height. The text is cut to what the box can
// show, as the painter does: the cut is a start of the text, no longer than such a box can
// ever show, and cutting it again changes nothing. Every input must draw or give nothing, never
// crash; a drawn text is whole lines high.
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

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
  if (!main || !fallback || size < 2) return 0;  // without both fonts there is nothing to lay out
  const int wrapWidth = (data[0] & 0x3F) * 8;
  const auto align = static_cast<engine::TextAlign>((data[0] >> 6) % 3);
  const int boxHeight = 1 + data[1];
  const std::string whole(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::string_view shown = engine::SdlTextCache::ShownPart(whole, 12, wrapWidth, boxHeight);
  const std::string shownCopy(shown);
  Require(engine::SdlTextCache::ShownPart(shownCopy, 12, wrapWidth, boxHeight).size() == shown.size());  // cut once
  // At most (lines + 2) x (characters a line can hold + 1) characters of up to 4 bytes each.
  const std::size_t characters = static_cast<std::size_t>(boxHeight / 12 + 2) * static_cast<std::size_t>(std::max(1, wrapWidth) / 3 + 1);
  Require(shown.size() <= 4 * characters);
  const std::string& text = shownCopy;
  engine::NeedsFallbackFont(main, fallback, text);
  int lineHeight = 0;
  if (SDL_Surface* surface = engine::RenderWithFallbackFont(main, fallback, text, wrapWidth, align, &lineHeight)) {
    Require(lineHeight > 0 && surface->w >= 1 && surface->h >= lineHeight && surface->h % lineHeight == 0);
    SDL_FreeSurface(surface);
  }
  return 0;
}
