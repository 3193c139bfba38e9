#include "platform/ui/UISystem.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutPass.h"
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

void UISystem::RefreshWidgets() {
  for (Selectable* s : engine_.FindObjectsOfType<Selectable>()) s->RefreshVisuals();
}

void UISystem::BeforeUpdate(Engine&) {
  if (EventSystem* events = EventSystem::current())
    events->Process();  // lays the canvases out first
  else
    UpdateLayout();
}

void UISystem::BeforeLateFrame(Engine&) {
  RefreshWidgets();
  UpdateLayout();
}

}  // namespace engine::ui
