#include "platform/backend/sdl/SdlMixedText.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD, for bytes that are not UTF-8

struct CodePoint {
  char32_t value;
  std::string utf8;
};

// Decodes UTF-8; a malformed byte reads as U+FFFD and decoding goes on after it.
std::vector<CodePoint> Decode(const std::string& s) {
  std::vector<CodePoint> out;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t value = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      ok = (next >> 6) == 2;
      value = (value << 6) | (next & 0x3F);
    }
    if (!ok) {
      out.push_back({0xFFFD, kReplacement});
      i += 1;
      continue;
    }
    out.push_back({value, s.substr(i, len)});
    i += len;
  }
  return out;
}

bool Has(TTF_Font* font, char32_t c) { return TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0; }

// A piece of text that is never broken and is drawn in one font: a word, a run of spaces,
// a single fallback character, or a line break.
struct Piece {
  enum class Kind { Word, Space, Break } kind = Kind::Word;
  std::string text;
  TTF_Font* font = nullptr;
  int width = 0;
};

int Width(TTF_Font* font, const std::string& text) {
  int w = 0;
  if (TTF_SizeUTF8(font, text.c_str(), &w, nullptr) != 0) return 0;
  return w;
}

std::vector<Piece> CutIntoPieces(TTF_Font* main, TTF_Font* fallback, const std::string& text) {
  std::vector<Piece> pieces;
  for (const CodePoint& cp : Decode(text)) {
    if (cp.value == '\r') continue;
    if (cp.value == '\n') {
      pieces.push_back({Piece::Kind::Break, {}, main, 0});
      continue;
    }
    const bool space = cp.value == ' ' || cp.value == '\t';
    const Piece::Kind kind = space ? Piece::Kind::Space : Piece::Kind::Word;
    TTF_Font* font = space || Has(main, cp.value) || !Has(fallback, cp.value) ? main : fallback;
    // Characters from the fallback font may break anywhere; the others gather into words.
    const bool joins = !pieces.empty() && pieces.back().kind == kind && pieces.back().font == font && font == main;
    if (joins) {
      pieces.back().text += space ? std::string(" ") : cp.utf8;
    } else {
      pieces.push_back({kind, space ? std::string(" ") : cp.utf8, font, 0});
    }
  }
  for (Piece& p : pieces) p.width = p.kind == Piece::Kind::Break ? 0 : Width(p.font, p.text);
  return pieces;
}

// A word wider than a whole line is cut between its characters, as the font library does.
std::vector<Piece> SplitOverlongWords(std::vector<Piece> pieces, int wrapWidth) {
  if (wrapWidth <= 0) return pieces;
  std::vector<Piece> out;
  for (Piece& p : pieces) {
    if (p.kind != Piece::Kind::Word || p.width <= wrapWidth) {
      out.push_back(std::move(p));
      continue;
    }
    for (const CodePoint& cp : Decode(p.text)) out.push_back({Piece::Kind::Word, cp.utf8, p.font, Width(p.font, cp.utf8)});
  }
  return out;
}

struct Line {
  std::vector<const Piece*> pieces;
  int width = 0;
};

// Greedy wrapping: a piece goes on the line unless it would pass the width; spaces at the
// start or the end of a line take no room.
std::vector<Line> Wrap(const std::vector<Piece>& pieces, int wrapWidth) {
  std::vector<Line> lines(1);
  auto trimEnd = [](Line& line) {
    while (!line.pieces.empty() && line.pieces.back()->kind == Piece::Kind::Space) {
      line.width -= line.pieces.back()->width;
      line.pieces.pop_back();
    }
  };
  for (const Piece& p : pieces) {
    Line* line = &lines.back();
    if (p.kind == Piece::Kind::Break) {
      trimEnd(*line);
      lines.emplace_back();
      continue;
    }
    if (wrapWidth > 0 && !line->pieces.empty() && line->width + p.width > wrapWidth) {
      trimEnd(*line);
      lines.emplace_back();
      line = &lines.back();
    }
    if (p.kind == Piece::Kind::Space && line->pieces.empty()) continue;
    line->pieces.push_back(&p);
    line->width += p.width;
  }
  trimEnd(lines.back());
  return lines;
}

}  // namespace

bool LacksAnyCharacter(TTF_Font* main, const std::string& text) {
  if (!main) return false;
  for (const CodePoint& cp : Decode(text))
    if (cp.value >= 0x80 && !Has(main, cp.value)) return true;  // the interface font has all of ASCII
  return false;
}

bool NeedsFallbackFont(TTF_Font* main, TTF_Font* fallback, const std::string& text) {
  if (!main || !fallback) return false;
  for (const CodePoint& cp : Decode(text)) {
    if (cp.value < 0x80) continue;  // the interface font has all of ASCII
    if (!Has(main, cp.value) && Has(fallback, cp.value)) return true;
  }
  return false;
}

SDL_Surface* RenderWithFallbackFont(TTF_Font* main, TTF_Font* fallback, const std::string& text, int wrapWidth,
                                    TextAlign align, int* lineHeight) {
  const std::vector<Piece> pieces = SplitOverlongWords(CutIntoPieces(main, fallback, text), wrapWidth);
  const std::vector<Line> lines = Wrap(pieces, wrapWidth);
  const int ascent = std::max(TTF_FontAscent(main), TTF_FontAscent(fallback));
  const int skip = std::max(TTF_FontLineSkip(main), TTF_FontLineSkip(fallback));
  int width = 1;
  for (const Line& line : lines) width = std::max(width, line.width);
  const int height = std::max(1, skip * static_cast<int>(lines.size()));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Clear white, so that the white letters blended onto it keep their colour at their edges.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  int top = 0;
  for (const Line& line : lines) {
    int x = align == TextAlign::Left ? 0 : align == TextAlign::Right ? width - line.width : (width - line.width) / 2;
    for (const Piece* p : line.pieces) {
      if (p->kind == Piece::Kind::Word) {
        if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(p->font, p->text.c_str(), SDL_Color{255, 255, 255, 255})) {
          SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
          SDL_Rect at{x, top + ascent - TTF_FontAscent(p->font), glyphs->w, glyphs->h};
          SDL_BlitSurface(glyphs, nullptr, surface, &at);
          SDL_FreeSurface(glyphs);
        }
      }
      x += p->width;
    }
    top += skip;
  }
  if (lineHeight) *lineHeight = skip;
  return surface;
}

}  // namespace engine
