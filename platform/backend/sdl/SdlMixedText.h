#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/render/DrawList.h"

namespace engine {

// Text in two fonts: the interface font, and a fallback font for the characters it lacks
// (a cat named in Japanese, say). The font library draws a string in one font only, so such
// a text is cut into runs of one font each, wrapped by words (and between any two fallback
// characters, as in scripts written without spaces) and drawn run by run on shared baselines.

// Whether `text` holds a character that `main` lacks (the fallback font is opened only then).
bool LacksAnyCharacter(TTF_Font* main, const std::string& text);

// Whether `text` holds a character that `main` lacks and `fallback` has.
bool NeedsFallbackFont(TTF_Font* main, TTF_Font* fallback, const std::string& text);

// `text` in white, wrapped at `wrapWidth` pixels (0: only at line breaks), its lines aligned
// as `align` says, each character in `main` when it has it and in `fallback` otherwise; the
// distance between lines goes to `lineHeight`. Null when nothing could be drawn. The caller
// frees the surface.
SDL_Surface* RenderWithFallbackFont(TTF_Font* main, TTF_Font* fallback, const std::string& text, int wrapWidth,
                                    TextAlign align, int* lineHeight);

}  // namespace engine
