/*
 * Each update turns the bounds of the cat's collider into a canvas rectangle, so focus navigation
 * can land on the cat. Submitting passes that cat to the SelectionManager, unless the game is busy
 * with something else.
 */
#include "mainscene/CatFocusTarget.h"

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/SelectionManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

void CatFocusTarget::FollowCat() {
  if (!rect_) rect_ = gameObject().GetComponent<engine::ui::RectTransform>();
  // Looked up again when the cat is swapped or gone, so the rectangle never follows the previous
  // cat's collider.
  if (!collider_ || &collider_->gameObject() != (cat ? &cat->gameObject() : nullptr))
    collider_ = cat ? cat->gameObject().GetComponent<engine::Collider2D>() : nullptr;
  engine::ui::RectTransform* rect = rect_.get();
  engine::Collider2D* collider = collider_.get();
  if (!rect || !collider || !room_.Read(rect->rootCanvas())) return;
  const engine::Bounds box = collider->bounds();
  if (!followed_.Changed(box) && !room_.Moved()) return;
  engine::Vector2 low = room_.ToCanvas(box.min());
  engine::Vector2 high = room_.ToCanvas(box.max());
  // With anchors and pivot at zero, the position is the lower-left corner and sizeDelta the full
  // size: corners (100, 50) and (160, 130) give 60 by 80.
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
  v(rect_);
  v(collider_);
}
