#include "platform/ui/UISystem.h"

#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutPass.h"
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
    if (canvas->isRootCanvas()) LayoutPass::Run(canvas->gameObject());
  for (ScrollRect* scroll : engine_.FindObjectsOfType<ScrollRect>()) scroll->ClampContent();
}

void UISystem::UpdateLayoutIfChanged() {
  if (InterfaceRevision() == laidOutRevision_) return;
  UpdateLayout();
  laidOutRevision_ = InterfaceRevision();  // what the lay-out itself moved counts as laid out
}

std::uint64_t UISystem::InterfaceRevision() {
  if (Changed()) ++revision_;
  return revision_;
}

bool UISystem::Changed() {
  bool changed = false;
  auto note = [&changed](auto& seen, auto now) {
    if (seen != now) {
      seen = now;
      changed = true;
    }
  };
  note(seen_.hierarchy, engine_.hierarchyRevision());
  note(seen_.screenWidth, Screen::width());
  note(seen_.screenHeight, Screen::height());
  std::size_t at = 0;
  auto noteValue = [&](std::vector<float>& seen, float now) {
    if (at == seen.size()) seen.push_back(now + 1);  // a first look counts as a change
    if (seen[at] != now) {
      seen[at] = now;
      changed = true;
    }
    ++at;
  };
  for (Component* c : engine_.RegisteredOfType<Canvas>()) {
    auto* canvas = static_cast<Canvas*>(c);
    if (canvas->TakeChanges()) changed = true;
    noteValue(seen_.canvasValues, static_cast<float>(canvas->sortingOrder));
    noteValue(seen_.canvasValues, canvas->referenceResolution.x);
    noteValue(seen_.canvasValues, canvas->referenceResolution.y);
  }
  seen_.canvasValues.resize(at);
  at = 0;
  for (Component* c : engine_.RegisteredOfType<LayoutElement>()) {
    auto* element = static_cast<LayoutElement*>(c);
    noteValue(seen_.elementValues, element->ignoreLayout ? 1.0f : 0.0f);
    noteValue(seen_.elementValues, element->preferredWidth);
    noteValue(seen_.elementValues, element->preferredHeight);
  }
  seen_.elementValues.resize(at);
  return changed;
}

void UISystem::RefreshWidgets() {
  for (Selectable* s : engine_.FindObjectsOfType<Selectable>()) s->RefreshVisuals();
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
