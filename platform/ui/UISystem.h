#pragma once
#include "platform/Engine.h"

namespace engine::ui {

// The interface's part of the frame, created with the first canvas or event system and
// owned by the engine:
//   before the frame ticks: lay out every canvas, then run the event system's frame
//     (pointer and key events, see EventSystem);
//   before drawing: apply the widgets' states (colour tints, fills, check marks), lay out
//     again (what this frame's ticks changed), and keep scrolled lists within their ends.
class UISystem : public FrameSystem {
 public:
  static UISystem& Of(Engine& engine);
  explicit UISystem(Engine& engine) : engine_(engine) {}

  void BeforeUpdate(Engine& engine) override;
  void BeforeLateFrame(Engine& engine) override;

  // Lays out every active root canvas.
  void UpdateLayout();
  // Applies every widget's state to its graphics.
  void RefreshWidgets();

 private:
  Engine& engine_;
};

}  // namespace engine::ui
