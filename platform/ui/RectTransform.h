#pragma once
#include <cstdint>

#include "platform/GameObject.h"

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

// The rectangle of an interface object, in canvas pixels (origin bottom-left, y up).
//
// The anchors are fractions of the parent's rectangle: anchorMin and anchorMax mark the
// corners of an anchor box (equal anchors: a point). The rectangle is the anchor box grown
// by sizeDelta, placed so that its pivot (a fraction of its own size) sits at
// anchoredPosition from the pivot's point in the anchor box. The parent is the nearest
// ancestor with a RectTransform; a root canvas's own rectangle is the whole canvas. The
// object's Transform (position, scale) does not affect it.
//
// The fields are plain and written directly, so the rectangle is cached against the values
// it was worked out from (these fields and the parent's rectangle) and worked out again only
// when one of them differs; the parent and canvas found up the tree are kept until the
// engine's hierarchy changes.
class RectTransform : public Behaviour<RectTransform> {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The rectangle in canvas pixels.
  Rect canvasRect() const;
  // The rectangle relative to its own pivot (x and y are minus the pivot's offset).
  Rect rect() const;
  Vector2 size() const;
  Vector2 canvasCenter() const;
  // The parent's rectangle in canvas pixels (the canvas when there is no parent).
  Rect parentCanvasRect() const;
  RectTransform* parentRectTransform() const;
  // The nearest canvas on this object or above it, and the root canvas above that.
  Canvas* canvas() const;
  Canvas* rootCanvas() const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Pins the rectangle to one edge of the parent at `inset` from it, with `size`.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches over the parent with the given margins (anchors 0..1).
  void StretchToParent(float left = 0, float right = 0, float bottom = 0, float top = 0);
  // Anchors and pivot at one point of the parent (fractions), with a fixed size.
  void PlaceAt(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivotFraction = {0.5f, 0.5f});

  // Whether the fields differ from when this was last asked (the first time: true).
  bool TakeFieldChange() const;

 private:
  struct Fields {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool operator==(const Fields&) const = default;
  };
  Fields fields() const { return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta}; }
  // Finds the parent rect and the canvases again when the hierarchy changed since last time.
  void RefreshLinks() const;

  mutable std::uint64_t linksRevision_ = ~std::uint64_t{0};
  mutable RectTransform* parent_ = nullptr;
  mutable Canvas* canvas_ = nullptr;
  mutable bool isRootCanvas_ = false;  // this object holds a root canvas
  mutable bool cached_ = false;
  mutable Fields cachedFields_{};
  mutable Rect cachedParentRect_{};
  mutable Rect cachedRect_{};
  mutable bool fieldsSeen_ = false;
  mutable Fields seenFields_{};
};

}  // namespace engine::ui
