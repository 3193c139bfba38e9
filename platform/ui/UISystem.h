#pragma once
#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace engine::ui {

// The interface's part of the frame, created with the first canvas or event system and
// owned by the engine:
//   before the frame ticks: lay out every canvas, then run the event system's frame
//     (pointer and key events, see EventSystem);
//   before drawing: apply the widgets' states (colour tints, fills, check marks), lay out
//     again (what this frame's ticks changed), and keep scrolled lists within their ends.
// Both lay-outs are skipped when the interface is as it was after the last one: an idle
// interface costs a frame one look at each rectangle's fields and nothing more.
class UISystem : public FrameSystem {
 public:
  static UISystem& Of(Engine& engine);
  explicit UISystem(Engine& engine) : engine_(engine) {}

  void BeforeUpdate(Engine& engine) override;
  void BeforeLateFrame(Engine& engine) override;

  // Lays out every active root canvas.
  void UpdateLayout();
  // The same, unless the interface is as it was after the last lay-out.
  void UpdateLayoutIfChanged();
  // Grows whenever the interface may look or hit differently: the hierarchy changed, a
  // rectangle's fields, a graphic's raycastTarget, a canvas's order or reference size, a
  // layout element, or the screen size. Each call looks at them all, so it is exact at the
  // moment it is asked.
  std::uint64_t InterfaceRevision();
  // The revision as the last look found it, without looking again: for a caller that knows
  // nothing ran since (the event system right after its lay-out).
  std::uint64_t LastInterfaceRevision() const { return revision_; }
  // Applies every widget's state to its graphics.
  void RefreshWidgets();

 private:
  // The values of the last look, in the engine's registration order of each type.
  struct Seen {
    std::uint64_t hierarchy = ~std::uint64_t{0};
    int screenWidth = -1, screenHeight = -1;
    std::vector<float> canvasValues;   // per canvas: sorting order and reference size
    std::vector<float> elementValues;  // per layout element: ignore flag, preferred sizes
  };
  bool Changed();

  Engine& engine_;
  Seen seen_;
  std::uint64_t revision_ = 0;
  std::uint64_t laidOutRevision_ = ~std::uint64_t{0};
};

}  // namespace engine::ui
