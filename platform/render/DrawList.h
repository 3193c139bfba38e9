#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

// What a frame draws, gathered from the sprite renderers and the interface widgets, then
// handed to the backend's painter. World items are in world units and go through the main
// camera; canvas items are in canvas pixels of the reference resolution (origin at the
// bottom-left of the picture, y up) and are scaled to the letterboxed picture.

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct DrawQuad {
  SpriteRef sprite;          // none: a solid rectangle in `color`
  Vector2 center;            // centre of the quad
  Vector2 size;              // full width and height
  Color color;
  bool flipX = false;
  float rotationDegrees = 0;
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;      // 0..1, with fillMethod
  int fillOrigin = 0;        // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
  // A closing ring drawn on top of the quad (the petting circle's timer): when
  // ringRadius > 0, a ring of this radius (fraction of the quad's half-size) and width.
  float ringRadius = 0;
  float ringWidth = 0;
  Color ringColor;
};

enum class TextAlign { Left, Center, Right };

struct DrawText {
  std::string text;          // UTF-8
  Rect box;                  // the label's rectangle; text wraps inside it
  float fontSize = 32;       // in the same units as box (canvas pixels)
  Color color;
  TextAlign align = TextAlign::Center;
  bool verticalCenter = true;
  bool bold = false;
};

struct DrawItem {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  int sortingOrder = 0;      // lower draws first
  int sequence = 0;          // ties keep the order of submission
  DrawQuad quad;
  DrawText text;
};

class DrawList {
 public:
  std::vector<DrawItem> world;
  std::vector<DrawItem> canvas;  // drawn after the world, in submission order within a sort order
  Color clearColor{0.1f, 0.1f, 0.12f, 1};

  void AddWorld(const DrawQuad& q, int sortingOrder) { Push(world, DrawItem{DrawItem::Kind::Quad, sortingOrder, 0, q, {}}); }
  void AddCanvas(const DrawQuad& q, int sortingOrder = 0) {
    Push(canvas, DrawItem{DrawItem::Kind::Quad, sortingOrder, 0, q, {}});
  }
  void AddCanvasText(const DrawText& t, int sortingOrder = 0) {
    Push(canvas, DrawItem{DrawItem::Kind::Text, sortingOrder, 0, {}, t});
  }
  void Clear() {
    world.clear();
    canvas.clear();
  }

 private:
  static void Push(std::vector<DrawItem>& list, DrawItem item) {
    item.sequence = static_cast<int>(list.size());
    list.push_back(std::move(item));
  }
};

// Anything that contributes to the frame's picture (sprite renderers, canvases) implements
// this and is found by the renderer among the active components.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(DrawList& list) const = 0;
};

}  // namespace engine
