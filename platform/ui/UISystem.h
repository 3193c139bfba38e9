#pragma once
#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace engine::ui {

class Canvas;
class Selectable;

// The interface's part of the frame, created with the first canvas or event system and
// owned by the engine:
//   before the frame ticks: lay out what is due, then run the event system's frame
//     (pointer and key events, see EventSystem);
//   before drawing: apply the states of the widgets that a change made due (colour tints,
//     fills, check marks; every shown widget's after the hierarchy changed), lay out
//     again what this frame's ticks made due, and keep scrolled lists within their ends.
// A lay-out is due on a root canvas when a change made it so (see Canvas::layoutDue): a
// rectangle or layout element written, the hierarchy, the screen size, a canvas's order or
// reference size. The canvases tell this system of their changes as they happen, so an
// idle interface costs a frame a look at a few numbers, whatever the number of canvases.
class UISystem : public FrameSystem {
 public:
  static UISystem& Of(Engine& engine);
  explicit UISystem(Engine& engine) : engine_(engine) {}

  void BeforeUpdate(Engine& engine) override;
  void BeforeLateFrame(Engine& engine) override;

  // Lays out every active root canvas.
  void UpdateLayout();
  // Lays out the root canvases whose lay-out is due.
  void UpdateLayoutIfChanged();
  // Grows whenever what a pointer hits may have changed: the hierarchy, a rectangle that
  // holds a graphic catching the pointer (one that lets it through, such as a label, may
  // move every frame without it), a graphic's raycastTarget, a canvas's order or reference
  // size, or the screen size.
  std::uint64_t InterfaceRevision();
  // What the canvases tell as their changes happen: a canvas's order or reference size
  // changed; something a pointer hits moved; a canvas's lay-out became due.
  void NoteCanvasesChanged() {
    canvasesChanged_ = true;
    ++canvasOrderRevision_;
  }
  void NoteHitsMoved() { hitsMoved_ = true; }
  void NoteLayoutDue() { layoutDue_ = true; }
  // The active canvases, lowest sortingOrder first (equal ones in the engine's order): the
  // order they draw in. Kept until the hierarchy or a canvas's order changes.
  const std::vector<Canvas*>& CanvasesInDrawingOrder();
  // Applies the state of every widget that waits for it (see Selectable::MarkLookDue), or
  // of every shown widget after the hierarchy changed.
  void RefreshWidgets();
  // A selectable's state waits to be applied.
  void NoteLookDue(Selectable& selectable);

 private:
  // The values of the last look.
  struct Seen {
    std::uint64_t hierarchy = ~std::uint64_t{0};
    int screenWidth = -1, screenHeight = -1;
  };
  // Looks at what lies outside the rectangles (hierarchy, screen size, the canvases' own
  // values); a change there makes every canvas due for a lay-out. True when anything a
  // pointer hits may have moved since the last look.
  bool Look();

  Engine& engine_;
  Seen seen_;
  std::vector<Selectable*> widgets_;  // the selectables on shown objects
  std::vector<Ref<Selectable>> lookDue_;
  std::vector<Ref<Selectable>> applying_;  // lookDue_ as it was when this frame's pass began
  std::uint64_t widgetsRevision_ = ~std::uint64_t{0};
  std::uint64_t revision_ = 0;
  bool canvasesChanged_ = true;
  std::uint64_t canvasOrderRevision_ = 0;
  struct CanvasOrder {
    std::uint64_t hierarchy = ~std::uint64_t{0};
    std::uint64_t order = ~std::uint64_t{0};
    std::vector<Canvas*> canvases;
  } drawingOrder_;
  bool hitsMoved_ = true;
  bool layoutDue_ = true;  // some canvas may be due for a lay-out
};

}  // namespace engine::ui
