#include "platform/ui/UISystem.h"

#include <algorithm>


#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

UISystem& UISystem::Of(Engine& engine) {
  if (UISystem* s = engine.FindSystem<UISystem>()) return *s;
  return engine.AdoptSystem(std::make_unique<UISystem>(engine));
}

void UISystem::UpdateLayout() {
  for (Canvas* canvas : engine_.FindObjectsOfType<Canvas>())
    if (canvas->isRootCanvas()) {
      canvas->NoteEverythingChanged();
      canvas->LayOutIfDue();
    }
  for (ScrollRect* scroll : engine_.FindObjectsOfType<ScrollRect>()) scroll->ClampContent();
}

void UISystem::UpdateLayoutIfChanged() {
  InterfaceRevision();
  if (!layoutDue_) return;
  layoutDue_ = false;
  bool laidOut = false;
  for (Component* c : engine_.RegisteredOfType<Canvas>()) {
    auto* canvas = static_cast<Canvas*>(c);
    if (!canvas->layoutDue() || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    laidOut = canvas->LayOutIfDue() || laidOut;
  }
  if (laidOut)
    for (ScrollRect* scroll : engine_.FindObjectsOfType<ScrollRect>()) scroll->ClampContent();
}

std::uint64_t UISystem::InterfaceRevision() {
  if (Look()) ++revision_;
  return revision_;
}

bool UISystem::Look() {
  bool outside = canvasesChanged_;
  auto note = [&outside](auto& seen, auto now) {
    if (seen != now) {
      seen = now;
      outside = true;
    }
  };
  note(seen_.hierarchy, engine_.hierarchyRevision());
  note(seen_.screenWidth, Screen::width());
  note(seen_.screenHeight, Screen::height());
  canvasesChanged_ = false;
  if (outside)
    for (Component* c : engine_.RegisteredOfType<Canvas>()) static_cast<Canvas*>(c)->NoteEverythingChanged();
  // What the canvases were just told is taken note of with the rest.
  const bool hits = outside || hitsMoved_;
  hitsMoved_ = false;
  return hits;
}

const std::vector<Canvas*>& UISystem::CanvasesInDrawingOrder() {
  CanvasOrder& kept = drawingOrder_;
  if (kept.hierarchy != engine_.hierarchyRevision() || kept.order != canvasOrderRevision_) {
    kept.hierarchy = engine_.hierarchyRevision();
    kept.order = canvasOrderRevision_;
    kept.canvases = engine_.FindObjectsOfType<Canvas>();
    std::stable_sort(kept.canvases.begin(), kept.canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  }
  return kept.canvases;
}

void UISystem::NoteLookDue(Selectable& selectable) { lookDue_.emplace_back(&selectable); }

void UISystem::RefreshWidgets() {
  // A widget marked while this pass runs (a toggle showing its check mark may touch another
  // widget's look) waits in lookDue_ for the next pass.
  applying_.swap(lookDue_);
  lookDue_.clear();
  // The widgets on shown objects change only with the hierarchy, and so do their looks
  // unless a field tells them otherwise: a hierarchy change (an object shown, a component
  // enabled or added) applies every shown widget's state once.
  if (widgetsRevision_ != engine_.hierarchyRevision()) {
    widgetsRevision_ = engine_.hierarchyRevision();
    widgets_.clear();
    for (Component* c : engine_.RegisteredOfType<Selectable>())
      if (!c->IsDestroyed() && c->gameObject().activeInHierarchy())
        if (auto* s = detail::As<Selectable>(c)) widgets_.push_back(s);
    for (const Ref<Selectable>& s : applying_)
      if (s) s->MarkLookApplied();
    // A refresh that changes the hierarchy (a toggle's check mark shown) leaves the rest of
    // the list to run as it was: its objects are still allocated until the frame ends.
    for (std::size_t i = 0; i < widgets_.size(); ++i) widgets_[i]->RefreshVisuals();
  } else {
    // A hidden widget is applied when it is shown again, which changes the hierarchy.
    for (const Ref<Selectable>& s : applying_)
      if (Selectable* widget = s.get()) {
        widget->MarkLookApplied();
        if (widget->gameObject().activeInHierarchy()) widget->RefreshVisuals();
      }
  }
  applying_.clear();
}

void UISystem::BeforeUpdate(Engine&) {
  if (EventSystem* events = EventSystem::current())
    events->Process();  // lays the canvases out first
  else
    UpdateLayoutIfChanged();
}

void UISystem::BeforeLateFrame(Engine&) {
  RefreshWidgets();
  UpdateLayoutIfChanged();
}

}  // namespace engine::ui
