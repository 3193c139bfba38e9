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
  // The ring is centred on ringRadius, ringWidth wide, drawn in ringColor whatever the
  // quad's own colour (a clear quad shows only its ring), and covers this many degrees
  // clockwise from the top (360: a full ring).
  float ringArcDegrees = 360;
  // Canvas items inside a scrolling list: when clipped, only the part of the quad inside
  // `clip` (canvas pixels, like the quad) is drawn.
  bool clipped = false;
  Rect clip;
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
  // As for DrawQuad: when clipped, only the part of the text inside `clip` is drawn.
  bool clipped = false;
  Rect clip;
};

struct DrawItem {
  enum class Kind { Quad, Text } kind = Kind::Quad;
  int sortingOrder = 0;      // lower draws first
  int sequence = 0;          // ties keep the order of submission
  DrawQuad quad;
  DrawText text;
  // World items only: within one sorting order, y-sorted items draw after the others,
  // from the highest y (furthest back) to the lowest (in front).
  bool ySorted = false;
  float sortY = 0;
  // World items only: drawn after the canvas, over the interface (a full-screen fade).
  bool overInterface = false;
};

// What the main camera sees, resolved when the list is gathered so that a painter needs no
// engine: the world rectangle centred on `center`, letterboxed to `aspect`.
struct DrawView {
  Vector2 center;
  float width = 16;   // world units
  float height = 9;
  float aspect = 16.0f / 9.0f;
  bool hasCamera = false;  // without one, world items are skipped
};

class DrawList {
 public:
  std::vector<DrawItem> world;
  std::vector<DrawItem> canvas;  // drawn after the world, in submission order within a sort order
  Color clearColor{0.1f, 0.1f, 0.12f, 1};
  DrawView view;
  Vector2 canvasReferenceSize{1920, 1080};  // the canvas pixel space of canvas items

  void AddWorld(const DrawQuad& q, int sortingOrder) { Push(world, MakeItem(DrawItem::Kind::Quad, sortingOrder, q, {})); }
  // A world quad drawn over the interface, after every canvas item.
  void AddWorldOverInterface(const DrawQuad& q, int sortingOrder) {
    DrawItem item = MakeItem(DrawItem::Kind::Quad, sortingOrder, q, {});
    item.overInterface = true;
    Push(world, std::move(item));
  }
  // A world quad ordered by height within its sorting order: lower y is drawn in front.
  void AddWorldYSorted(const DrawQuad& q, int sortingOrder, float y) {
    DrawItem item = MakeItem(DrawItem::Kind::Quad, sortingOrder, q, {});
    item.ySorted = true;
    item.sortY = y;
    Push(world, std::move(item));
  }
  void AddCanvas(const DrawQuad& q, int sortingOrder = 0) {
    Push(canvas, MakeItem(DrawItem::Kind::Quad, sortingOrder, q, {}));
  }
  void AddCanvasText(const DrawText& t, int sortingOrder = 0) {
    Push(canvas, MakeItem(DrawItem::Kind::Text, sortingOrder, {}, t));
  }
  void Clear() {
    world.clear();
    canvas.clear();
  }

 private:
  static DrawItem MakeItem(DrawItem::Kind kind, int sortingOrder, const DrawQuad& q, const DrawText& t) {
    DrawItem item;
    item.kind = kind;
    item.sortingOrder = sortingOrder;
    item.quad = q;
    item.text = t;
    return item;
  }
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
