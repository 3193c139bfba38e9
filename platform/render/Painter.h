#pragma once
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Sprite.h"

namespace engine {

// A picture a coming frame will draw, and how large: its drawn width and height as shares of
// the game's picture (the letterboxed area the camera and the canvas fill), which hold for any
// window size.
struct PictureAhead {
  SpriteRef sprite;
  Vector2 shareOfPicture;

  // Drawn `worldSize` units large through a camera that shows `viewHeight` units.
  static PictureAhead InWorld(SpriteRef sprite, Vector2 worldSize, float viewHeight, float aspect = 16.0f / 9.0f);
  // Drawn `size` large on a canvas of `referenceSize`.
  static PictureAhead OnCanvas(SpriteRef sprite, Vector2 size, Vector2 referenceSize);
};

// A text label a coming frame will draw, in canvas units on a canvas of `referenceSize`. An
// empty text stands for a label given its text later: only its font is made ready.
struct TextAhead {
  std::string text;
  Vector2 boxSize;
  float fontSize = 32;
  bool bold = false;
  TextAlign align = TextAlign::Center;
  Vector2 referenceSize;
};

// Turns a gathered, sorted DrawList into pixels. Each backend has its own; the renderer
// that gathers the list is shared.
class Painter {
 public:
  virtual ~Painter() = default;
  // Draws the whole picture: background, world items through the list's view, then the
  // canvas items scaled to the letterboxed picture.
  virtual void Paint(const DrawList& list) = 0;
  // Starts making pictures that coming frames will draw, without waiting for them. One that
  // only paints when asked to (offscreen) may ignore it.
  virtual void Prewarm(const std::vector<PictureAhead>& /*pictures*/) {}
  // The same for the scene the screen fades to: its pictures go before any asked for earlier.
  virtual void PrewarmNextScene(const std::vector<PictureAhead>& pictures) { Prewarm(pictures); }
  // The same for text labels: laid out and drawn before the frame that shows them.
  virtual void PrewarmTexts(const std::vector<TextAhead>& /*texts*/) {}
  // Whether Prewarm does anything (asks worked out only for it can be skipped otherwise).
  virtual bool TakesPicturesAhead() const { return false; }
};

}  // namespace engine
