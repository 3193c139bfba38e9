#pragma once
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/ui/TrackedField.h"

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
// The fields are written like plain fields; each write that changes a value tells the root
// canvas above, which then knows to lay out again (only when the change can move what a
// layout component places), to hit-test again (only when it can move what a pointer can
// hit). The rectangle written and every rectangle below it are marked stale at once; each
// rectangle is kept until it is marked, the hierarchy changes or the root canvas's size
// does, so a rectangle moving every frame leaves the others' kept. The parent and
// canvases found up the tree are kept until the engine's hierarchy changes.
class RectTransform : public Behaviour<RectTransform> {
 public:
  using Field = TrackedField<RectTransform, Vector2>;
  Field anchorMin{this, {0.5f, 0.5f}};
  Field anchorMax{this, {0.5f, 0.5f}};
  Field pivot{this, {0.5f, 0.5f}};
  Field anchoredPosition{this, {0, 0}};
  Field sizeDelta{this, {100, 100}};

  RectTransform() = default;
  RectTransform(const RectTransform& other);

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

  // Called by the fields when a write changed one.
  void FieldChanged();
  // Something this object's size preference depends on changed (a LayoutElement's values):
  // the canvas lays out again.
  void NoteLayoutInputChanged();
  // Whether a graphic here catches the pointer changed: pointers look again.
  void NoteHitsChanged();

 private:
  // Finds the parent rect, the canvases and what a change here can affect again when the
  // hierarchy changed since last time.
  void RefreshLinks() const;
  // Marks this rectangle and those below it stale. A stale rectangle's are stale already
  // (working one out works out its parent first), so the walk stops there.
  void MarkStale() const;
  static void MarkStaleBelow(const GameObject& go);
  Rect ComputeCanvasRect() const;
  RectTransform* FindParent() const;
  Canvas* FindCanvas() const;
  Canvas* FindRootCanvas() const;

  mutable std::uint64_t linksRevision_ = ~std::uint64_t{0};
  mutable RectTransform* parent_ = nullptr;
  mutable Canvas* canvas_ = nullptr;
  mutable Canvas* root_ = nullptr;
  mutable bool isRootCanvas_ = false;  // this object holds a root canvas
  // Whether a change here can move what a layout component places (a layout component at
  // or below this object, or a layout group on the parent), and what a pointer can hit (an
  // enabled raycastTarget graphic at or below this object). Worked out again after the
  // hierarchy changed, which a graphic's raycastTarget changing counts as.
  mutable std::uint64_t reachRevision_ = ~std::uint64_t{0};
  mutable bool movesLayout_ = true;
  mutable bool movesHits_ = true;
  // The rectangle as last worked out, whether a change marked it stale since, and the root
  // canvas's everything revision and the hierarchy revision it was worked out at.
  mutable Rect cachedRect_{};
  mutable bool stale_ = true;
  mutable std::uint64_t cachedEverything_ = ~std::uint64_t{0};
  mutable std::uint64_t cachedHierarchy_ = ~std::uint64_t{0};
};

}  // namespace engine::ui
