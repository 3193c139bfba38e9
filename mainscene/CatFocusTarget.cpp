#include "mainscene/CatFocusTarget.h"

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/SelectionManager.h"
#include "platform/Camera.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void CatFocusTarget::FollowCat() {
  auto* rect = gameObject().GetComponent<engine::ui::RectTransform>();
  engine::Camera* camera = engine::Camera::main();
  auto* collider = cat ? cat->gameObject().GetComponent<engine::Collider2D>() : nullptr;
  engine::ui::Canvas* canvas = rect ? rect->rootCanvas() : nullptr;
  if (!rect || !camera || !collider || !canvas) return;
  engine::Bounds box = collider->bounds();
  engine::Vector2 low = canvas->ScreenToCanvasPoint(camera->WorldToScreenPoint(box.min()).xy());
  engine::Vector2 high = canvas->ScreenToCanvasPoint(camera->WorldToScreenPoint(box.max()).xy());
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0, 0};
  rect->anchoredPosition = low;
  rect->sizeDelta = high - low;
}

void CatFocusTarget::OnSubmit() {
  SelectionManager* selection = SelectionManager::Instance();
  GameManager* gm = GameManager::Instance();
  if (!cat || !selection || !IsInteractable() || selection->isTutorialDisplaying) return;
  if (gm && (gm->IsMinigameActive() || gm->IsBlackingOut())) return;
  selection->SelectCat(*cat);
}

void CatFocusTarget::VisitRefs(engine::RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(cat);
}
