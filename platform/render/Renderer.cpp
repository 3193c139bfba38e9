/*
 * Runs as an engine system that, on each enabled late frame, refills one kept DrawList, sorts it
 * and has the painter draw it. The list survives until the next gather, which lets Repaint draw
 * the same picture again. Attach also gives the painter to the engine's PictureWarmup, and DrawNow
 * reports to it after Paint, which releases the asks queued there.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <limits>

#include "platform/Camera.h"
#include "platform/render/PictureWarmup.h"

namespace engine {

Renderer::~Renderer() { Detach(); }

void Renderer::Attach(Engine& engine) {
  if (engine_ == &engine) return;
  Detach();
  engine.AddSystem(this);
  engine_ = &engine;
  PictureWarmup::Of(engine).SetPainter(painter_);
}

void Renderer::Detach() {
  // Only an engine that still lives can be told; one that ended took its list with it.
  if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) {
    engine_->RemoveSystem(this);
    // Looked up rather than fetched with Of, which would create a warmup just to tell it there is
    // no painter.
    if (PictureWarmup* warmup = engine_->FindSystem<PictureWarmup>()) warmup->SetPainter(nullptr);
  }
  engine_ = nullptr;
}

void Renderer::LateFrame(Engine& engine) {
  if (enabled_) DrawNow(engine);
}

void Renderer::DrawNow(Engine& engine) {
  Gather(engine, list_);
  painter_->Paint(list_);
  ++framesPainted_;
  if (PictureWarmup* warmup = engine.FindSystem<PictureWarmup>()) warmup->FramePainted(engine.ActiveSceneBuildIndex());
}

// Neither counts a frame nor tells the warmup, since nothing new was gathered.
void Renderer::Repaint() { painter_->Paint(list_); }

void Renderer::Gather(Engine& engine, DrawList& list) {
  list.Clear();
  list.view = DrawView{};
  Camera* camera = nullptr;
  // The first enabled main camera found wins; with none, the view keeps its defaults.
  for (Camera* c : engine.FindObjectsOfType<Camera>())
    if (c->isMain && c->enabled()) {
      camera = c;
      break;
    }
  if (camera) {
    list.clearColor = camera->backgroundColor;
    list.view.center = camera->gameObject().transform().position().xy();
    list.view.width = camera->ViewWidth();
    list.view.height = camera->ViewHeight();
    list.view.aspect = camera->aspect;
    list.view.hasCamera = true;
  }
  for (Drawable* d : engine.FindEnabledObjectsOfType<Drawable>()) d->Draw(list);
  Sort(list);
}

void Renderer::Sort(DrawList& list) {
  auto yKey = [](const DrawItem& i) {
    // Negated so that higher items come first: y 3 and y 1 give keys -3 and -1, and the lower one
    // is drawn later, in front. Minus infinity puts items without y-sorting ahead of both.
    return i.ySorted ? -i.sortY : -std::numeric_limits<float>::infinity();
  };
  std::stable_sort(list.world.begin(), list.world.end(), [&](const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    float ka = yKey(a), kb = yKey(b);
    if (ka != kb) return ka < kb;
    return a.sequence < b.sequence;
  });
  std::stable_sort(list.canvas.begin(), list.canvas.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
