#include "platform/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Takes the focus by navigation: interactable, not opted out, and not behind the topmost
// open window (`window`, none when no window is open).
bool Navigable(const Selectable& s, const GameObject* window) {
  return s.IsInteractable() && s.navigation.mode != Navigation::Mode::None && FocusScope::Contains(s.gameObject(), window);
}
}  // namespace

Selectable::Selectable(const Selectable& o)
    : Component(o),
      interactable(o.interactable),
      transition(o.transition),
      colors(o.colors),
      spriteState(o.spriteState),
      targetGraphic(o.targetGraphic),
      navigation(o.navigation) {}

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (isPointerDown_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (isPointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

Vector2 Selectable::CanvasCenter() const {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->canvasCenter();
  return {};
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  // Measured from the edge of this rectangle that faces the direction, so that only what
  // lies beyond that edge counts.
  Vector2 from = CanvasCenter();
  if (auto* rt = gameObject().GetComponent<RectTransform>()) {
    Vector2 size = rt->size();
    from = from + Vector2{dir.x * size.x / 2, dir.y * size.y / 2};
  }
  Selectable* best = nullptr;
  float bestScore = -std::numeric_limits<float>::infinity();
  const GameObject* window = FocusScope::Window();
  for (Selectable* s : Engine::Current().FindObjectsOfType<Selectable>()) {
    if (s == this || !Navigable(*s, window)) continue;
    Vector2 to = s->CanvasCenter() - from;
    float along = to.x * dir.x + to.y * dir.y;
    if (along <= 0) continue;
    // Favour what lies straight ahead and near: the projection over the squared distance.
    float score = along / (to.x * to.x + to.y * to.y);
    if (score > bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

Selectable* Selectable::FindSelectableOnUp() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnUp.get();
  return FindSelectable({0, 1});
}
Selectable* Selectable::FindSelectableOnDown() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnDown.get();
  return FindSelectable({0, -1});
}
Selectable* Selectable::FindSelectableOnLeft() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnLeft.get();
  return FindSelectable({-1, 0});
}
Selectable* Selectable::FindSelectableOnRight() const {
  if (navigation.mode == Navigation::Mode::Explicit) return navigation.selectOnRight.get();
  return FindSelectable({1, 0});
}

std::vector<Selectable*> Selectable::NavigableInReadingOrder() {
  std::vector<Selectable*> out;
  const GameObject* window = FocusScope::Window();
  for (Selectable* s : Engine::Current().FindObjectsOfType<Selectable>())
    if (Navigable(*s, window)) out.push_back(s);
  std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
    Vector2 ca = a->CanvasCenter(), cb = b->CanvasCenter();
    if (ca.y != cb.y) return ca.y > cb.y;  // higher on the canvas reads first
    return ca.x < cb.x;
  });
  return out;
}

Graphic* Selectable::ResolveTargetGraphic() {
  if (!targetGraphic)
    if (auto* g = gameObject().GetComponent<Graphic>()) targetGraphic = Ref<Graphic>(g);
  return targetGraphic.get();
}

void Selectable::RefreshVisuals() {
  Graphic* g = ResolveTargetGraphic();
  if (!g) return;
  SelectionState state = currentSelectionState();
  // Each transition owns one channel; the other stays neutral.
  g->tint = Color::White();
  if (auto* image = dynamic_cast<Image*>(g)) image->overrideSprite = nullptr;
  if (transition == Transition::ColorTint) {
    switch (state) {
      case SelectionState::Normal: g->tint = colors.normalColor; break;
      case SelectionState::Highlighted: g->tint = colors.highlightedColor; break;
      case SelectionState::Pressed: g->tint = colors.pressedColor; break;
      case SelectionState::Selected: g->tint = colors.selectedColor; break;
      case SelectionState::Disabled: g->tint = colors.disabledColor; break;
    }
  } else if (transition == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    if (!face_) face_ = image->sprite;
    SpriteRef swap;
    switch (state) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: swap = spriteState.highlightedSprite; break;
      case SelectionState::Pressed: swap = spriteState.pressedSprite; break;
      case SelectionState::Selected: swap = spriteState.selectedSprite; break;
      case SelectionState::Disabled:
        // The disabled sprite is the face greyed out. A picture of the button's own, set on
        // its image since (an accepted offer's mark), stays in view.
        if (image->sprite == face_) swap = spriteState.disabledSprite;
        break;
    }
    image->overrideSprite = swap;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  isPointerInside_ = true;
  RefreshVisuals();
}

void Selectable::OnPointerExit(PointerEventData&) {
  isPointerInside_ = false;
  RefreshVisuals();
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  if (navigation.mode != Navigation::Mode::None) Select();
  isPointerDown_ = true;
  RefreshVisuals();
}

void Selectable::OnPointerUp(PointerEventData&) {
  isPointerDown_ = false;
  RefreshVisuals();
}

void Selectable::OnSelect() {
  hasSelection_ = true;
  RefreshVisuals();
}

void Selectable::OnDeselect() {
  hasSelection_ = false;
  RefreshVisuals();
}

void Selectable::OnMove(MoveDirection direction) {
  Selectable* next = nullptr;
  switch (direction) {
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
  }
  // An explicit link may point behind the topmost window; the focus does not follow it there.
  if (next && next->IsInteractable() && FocusScope::Contains(next->gameObject())) next->Select();
}

void Selectable::OnDisable() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  RefreshVisuals();
}

void Selectable::VisitRefs(RefVisitor& v) {
  v(targetGraphic);
  v(navigation.selectOnUp);
  v(navigation.selectOnDown);
  v(navigation.selectOnLeft);
  v(navigation.selectOnRight);
}

}  // namespace engine::ui
