#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/ui/TrackedField.h"

namespace engine::ui {

class Graphic;
class RectTransform;
class UISystem;

// A graphic as a canvas draws it: its rectangle and, inside a RectMask, its clip rectangle.
struct PlacedGraphic {
  const Graphic* graphic = nullptr;
  Rect rect;
  std::optional<Rect> clip;
  int sortingOrder = 0;
};

// The root of a tree of interface objects. Its rectangle is the reference resolution in
// canvas pixels (origin bottom-left), which the painter scales to the letterboxed picture.
// It draws the graphics of its active objects parents first, then children in sibling
// order, so later siblings draw over earlier ones. A Canvas on an object below another
// canvas is a nested canvas: it draws its own subtree with its own sortingOrder (the open
// dropdown list uses one to draw on top), and its rectangle follows its RectTransform.
class Canvas : public Behaviour<Canvas>, public Drawable {
 public:
  // Its canvas pixels, and its place among the canvases (higher draws over lower, and
  // catches the pointer first). A change to either makes every canvas lay out and
  // hit-test again.
  TrackedField<Canvas, Vector2> referenceResolution{this, {1920, 1080}};
  TrackedField<Canvas, int> sortingOrder{this, 0};

  Canvas() = default;
  Canvas(const Canvas& o)
      : Behaviour(o), Drawable(o), referenceResolution(this, o.referenceResolution), sortingOrder(this, o.sortingOrder) {}
  // Called by referenceResolution and sortingOrder when a write changed one.
  void FieldChanged();

  static Rect DefaultRect() { return {0, 0, 1920, 1080}; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas rectangle: the reference resolution for a root canvas.
  Rect rect() const;

  // Screen pixels (origin bottom-left of the window) to canvas pixels, through the
  // letterboxed picture, and back. Vectors (drags) scale without the offset.
  Vector2 ScreenToCanvasPoint(Vector2 screen) const;
  Vector2 CanvasToScreenPoint(Vector2 canvas) const;
  Vector2 ScreenToCanvasVector(Vector2 screenDelta) const;

  // The graphics this canvas draws, in drawing order.
  std::vector<PlacedGraphic> CollectGraphics() const;
  // The topmost (last drawn) raycastTarget graphic whose rectangle, and clip inside a
  // RectMask, holds a point in canvas pixels, or none. Reads only the rectangles it tests.
  const Graphic* RaycastTargetAt(Vector2 point) const;
  void Draw(DrawList& list) const override;

  void OnEnable() override;

  // What the rectangles below a root canvas keep up to date as their fields change (a
  // nested canvas hands these to its root):
  //   the geometry revision grows with every change;
  //   the everything revision grows with a change that moves every rectangle below (the
  //   reference size; each rectangle keeps track of its own chain of parents otherwise);
  //   the hit revision grows with a change that can move what a pointer hits;
  //   the lay-out is due after a change that can move what a layout component places.
  std::uint64_t geometryRevision() const { return geometryRevision_; }
  std::uint64_t everythingRevision() const { return everythingRevision_; }
  std::uint64_t hitRevision() const { return hitRevision_; }
  bool layoutDue() const { return layoutDue_; }
  void NoteRectChanged(bool movesLayout, bool movesHits);
  // Something outside the rectangles changed (the hierarchy, the reference size).
  void NoteEverythingChanged();
  // Lays out this root canvas's tree if it is due. The lay-out's own moves do not make it
  // due again.
  bool LayOutIfDue();

 private:
  // What this canvas draws, worked out from the tree and kept until the engine's hierarchy
  // changes: the graphics in drawing order and the masks that clip them. The rectangles are
  // not kept here: each drawing or raycast reads them from their RectTransforms.
  struct PlannedGraphic {
    const Graphic* graphic;
    const RectTransform* rect;
    int mask;  // index into masks, -1 when unclipped
  };
  struct PlannedMask {
    const RectTransform* rect;
    int outer;  // the mask this one sits in, -1 for none
  };
  Rect PictureRect() const;
  // The clip rectangle of a planned mask: its rectangle within the masks it sits in.
  Rect ClipOf(int mask) const;
  void RefreshRoot() const;
  void RefreshPlan() const;
  void Plan(const GameObject& go, int mask) const;

  mutable std::uint64_t rootRevision_ = ~std::uint64_t{0};
  mutable std::uint64_t planRevision_ = ~std::uint64_t{0};
  mutable bool isRoot_ = true;
  mutable Canvas* root_ = nullptr;
  mutable std::vector<PlannedGraphic> planned_;
  mutable std::vector<PlannedMask> masks_;
  std::uint64_t geometryRevision_ = 0;
  std::uint64_t everythingRevision_ = 0;
  std::uint64_t hitRevision_ = 0;
  bool layoutDue_ = true;
  bool layingOut_ = false;
  UISystem* ui_ = nullptr;  // the engine's, told of the changes above; found once enabled
};

}  // namespace engine::ui
