#include "platform/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {

namespace {

Vector2 Center(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The scroll rect whose viewport `go` is (the scroll rect's own object when it has no
// viewport), or none.
const ScrollRect* ViewportOf(const GameObject& go) {
  if (const auto* scroll = go.GetComponent<ScrollRect>()) return scroll;
  const GameObject* parent = go.transform().parent();
  const ScrollRect* scroll = parent ? parent->GetComponent<ScrollRect>() : nullptr;
  if (scroll && scroll->viewport && &scroll->viewport->gameObject() == &go) return scroll;
  return nullptr;
}

// Takes the focus by navigation: interactable, not opted out, on screen, and not behind the
// topmost open window (`window`, none when no window is open).
bool Navigable(const Selectable& s, const GameObject* window) {
  return s.IsInteractable() && s.navigation.mode != Navigation::Mode::None && s.IsOnScreen() &&
         FocusScope::Contains(s.gameObject(), window);
}

// How far `to` lies from `from` in a direction, for the arrow keys: the gap between the
// facing edges, plus twice the sideways gap (none where the two overlap sideways), so a
// control in the next row or column wins over a nearer one off to the side.
float NavigationCost(const Rect& from, const Rect& to, Vector2 dir) {
  bool horizontal = dir.x != 0;
  float fromMin = horizontal ? from.x : from.y, fromMax = fromMin + (horizontal ? from.width : from.height);
  float toMin = horizontal ? to.x : to.y, toMax = toMin + (horizontal ? to.width : to.height);
  float ahead = (dir.x + dir.y) > 0 ? toMin - fromMax : fromMin - toMax;
  float sideFromMin = horizontal ? from.y : from.x, sideFromMax = sideFromMin + (horizontal ? from.height : from.width);
  float sideToMin = horizontal ? to.y : to.x, sideToMax = sideToMin + (horizontal ? to.height : to.width);
  float sideways = std::max({0.0f, sideToMin - sideFromMax, sideFromMin - sideToMax});
  return std::max(ahead, 0.0f) + 2 * sideways;
}

// The scrolling list whose content holds `go`, or none.
const ScrollRect* ListHolding(const GameObject& go) {
  for (const GameObject* g = go.transform().parent(); g; g = g->transform().parent())
    if (const auto* scroll = g->GetComponent<ScrollRect>())
      if (scroll->content) return scroll;
  return nullptr;
}

}  // namespace

Selectable::Selectable(const Selectable& o)
    : Component(o),
      interactable(this, o.interactable),
      transition(this, o.transition),
      colors(this, o.colors),
      spriteState(this, o.spriteState),
      spritesByFace(this, o.spritesByFace),
      navigation(o.navigation),
      targetGraphic_(o.targetGraphic_) {}

void Selectable::MarkLookDue() {
  if (lookDue_) return;
  lookDue_ = true;
  UISystem::Of(gameObject().engine()).NoteLookDue(*this);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (targetGraphic_.get() == graphic) return;
  targetGraphic_ = Ref<Graphic>(graphic);
  MarkLookDue();
}

bool Selectable::IsInteractable() const { return interactable && isActiveAndEnabled(); }

SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Held but dragged off, a release would not click: the button stops looking pressed.
  if (isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
  if (isPointerInside_) return SelectionState::Highlighted;
  if (hasSelection_) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::Select() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

Vector2 Selectable::CanvasCenter() const {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->canvasCenter();
  return {};
}

bool Selectable::IsOnScreen() const {
  const auto* own = gameObject().GetComponent<RectTransform>();
  if (!own) return true;
  Vector2 at = own->canvasCenter();
  for (const GameObject* g = gameObject().transform().parent(); g; g = g->transform().parent()) {
    const auto* rect = g->GetComponent<RectTransform>();
    if (!rect) continue;
    if (ViewportOf(*g)) {
      // A scrolling list brings the control the focus lands on into view, so what it holds
      // counts as shown wherever the list's viewport shows.
      at = Center(rect->canvasRect());
    } else if (g->GetComponent<RectMask>() && !rect->canvasRect().Contains(at)) {
      return false;
    }
  }
  const Canvas* root = own->rootCanvas();
  return !root || root->rect().Contains(at);
}

Rect Selectable::CanvasRect() const {
  if (auto* rt = gameObject().GetComponent<RectTransform>()) return rt->canvasRect();
  return {};
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
  // Only what lies beyond the edge of this rectangle that faces the direction counts.
  const Rect from = CanvasRect();
  const Vector2 centre = Center(from);
  const Vector2 edge = centre + Vector2{dir.x * from.width / 2, dir.y * from.height / 2};
  // Within a scrolling list the arrows walk the list first (its next card may lie scrolled
  // out of view, behind the window's header), and leave it only at its end.
  const ScrollRect* list = ListHolding(gameObject());
  Selectable* best = nullptr;
  bool bestInList = false;
  float bestCost = std::numeric_limits<float>::infinity();
  float bestDistance = std::numeric_limits<float>::infinity();
  const GameObject* window = FocusScope::Window();
  for (Selectable* s : Engine::Current().FindObjectsOfType<Selectable>()) {
    if (s == this || !Navigable(*s, window)) continue;
    const Rect to = s->CanvasRect();
    Vector2 offset = Center(to) - edge;
    if (offset.x * dir.x + offset.y * dir.y <= 0) continue;
    bool inList = list && ListHolding(s->gameObject()) == list;
    if (bestInList && !inList) continue;
    float cost = NavigationCost(from, to, dir);
    Vector2 d = Center(to) - centre;
    float distance = d.x * d.x + d.y * d.y;  // between equal costs the nearer centre wins
    if ((inList && !bestInList) || cost < bestCost || (cost == bestCost && distance < bestDistance)) {
      bestInList = inList;
      bestCost = cost;
      bestDistance = distance;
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
  if (!targetGraphic_) {
    const std::uint64_t revision = gameObject().engine().hierarchyRevision();
    if (noGraphicAt_ == revision) return nullptr;
    if (auto* g = gameObject().GetComponent<Graphic>())
      targetGraphic_ = Ref<Graphic>(g);
    else
      noGraphicAt_ = revision;
  }
  return targetGraphic_.get();
}

void Selectable::RefreshVisuals() {
  Graphic* g = ResolveTargetGraphic();
  if (!g) return;
  g->ShowsStateOf(*this);
  auto* image = detail::As<Image>(g);
  const SelectionState state = currentSelectionState();
  const ColorBlock& tints = colors;
  const SpriteState& sprites = spriteState;
  // Each transition owns one channel; the other stays neutral. These writes are the
  // selectable's own, so they do not tell it to apply its state again.
  Color tint = Color::White();
  SpriteRef swap;
  if (transition == Transition::ColorTint) {
    switch (state) {
      case SelectionState::Normal: tint = tints.normalColor; break;
      case SelectionState::Highlighted: tint = tints.highlightedColor; break;
      case SelectionState::Pressed: tint = tints.pressedColor; break;
      case SelectionState::Selected: tint = tints.selectedColor; break;
      case SelectionState::Disabled: tint = tints.disabledColor; break;
    }
  } else if (transition == Transition::SpriteSwap && image) {
    if (!face_) face_ = image->sprite;
    const FaceSprites* ofFace = nullptr;
    if (spritesByFace.get() && image->sprite) {
      auto it = spritesByFace->find(image->sprite->path());
      if (it != spritesByFace->end()) ofFace = &it->second;
    }
    switch (state) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: swap = ofFace ? ofFace->highlightedSprite : sprites.highlightedSprite; break;
      case SelectionState::Pressed: swap = ofFace ? ofFace->pressedSprite : sprites.pressedSprite; break;
      case SelectionState::Selected: swap = sprites.selectedSprite; break;
      case SelectionState::Disabled:
        // The disabled sprite is the face greyed out. A picture of the button's own, set on
        // its image since (an accepted offer's mark), stays in view.
        if (image->sprite == face_) swap = sprites.disabledSprite;
        break;
    }
  }
  g->tint.SetWithoutNotice(tint);
  if (image) image->overrideSprite.SetWithoutNotice(swap);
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
  // An explicit link may point behind the topmost window or off screen; the focus does not
  // follow it there.
  if (next && next->IsInteractable() && next->IsOnScreen() && FocusScope::Contains(next->gameObject())) next->Select();
}

void Selectable::OnDisable() {
  isPointerInside_ = false;
  isPointerDown_ = false;
  RefreshVisuals();
}

void Selectable::VisitRefs(RefVisitor& v) {
  v(targetGraphic_);
  v(navigation.selectOnUp);
  v(navigation.selectOnDown);
  v(navigation.selectOnLeft);
  v(navigation.selectOnRight);
}

}  // namespace engine::ui
