#pragma once
#include "platform/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/Painter.h"

namespace engine {

// The drawing step of the frame: after the sequences resumed, gathers every active
// Drawable into one DrawList, resolves the main camera into it, sorts it and hands it to
// the backend's painter. Both backends use it; a backend attaches it to its engine.
class Renderer : public FrameSystem {
 public:
  explicit Renderer(Painter& painter) : painter_(&painter) {}
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Registers with the engine once; harmless to call every frame.
  void Attach(Engine& engine);
  void Detach();
  bool AttachedTo(const Engine& engine) const { return engine_ == &engine; }

  // When off, frames are neither gathered nor painted (minimised window, fast headless).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  void LateFrame(Engine& engine) override;
  // Gathers and paints now, outside the frame (a screenshot before any frame was drawn).
  void DrawNow(Engine& engine);
  // Paints the last gathered list again (screenshots read the picture before presenting).
  void Repaint();
  const DrawList& LastList() const { return list_; }
  long long FramesPainted() const { return framesPainted_; }

  // Fills `list` from the engine's active drawables and main camera, in drawing order.
  static void Gather(Engine& engine, DrawList& list);
  // Orders world items by sorting order, then un-sorted before y-sorted, back (high y) to
  // front, then submission; canvas items by sorting order, then submission.
  static void Sort(DrawList& list);

 private:
  Painter* painter_;
  Engine* engine_ = nullptr;
  DrawList list_;
  bool enabled_ = true;
  long long framesPainted_ = 0;
};

}  // namespace engine
