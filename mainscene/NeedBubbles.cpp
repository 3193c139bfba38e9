/*
 * Shows a food or yarn bubble over each roaming cat whose stats are low. Every Update first
 * matches the set of bubbles to the roaming cats, then decides once whether a window covers the
 * room, then goes through the bubbles to place, dress and show or hide each. The camera's view is
 * read at most once a frame and shared by all bubbles, through the flags that Update resets and
 * ReadView fills.
 */
#include "mainscene/NeedBubbles.h"

#include <algorithm>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/RisingCareText.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/RectTransform.h"

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  // The comparisons are strict, so boxes that only touch do not overlap: spans 0 to 10 and 10 to
  // 20 are apart.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool IsWithin(const engine::GameObject& go, const engine::GameObject& root) {
  // The walk starts at the object itself, so the root counts as within itself.
  for (const engine::GameObject* at = &go; at; at = at->transform().parent())
    if (at == &root) return true;
  return false;
}

}  // namespace

CatNeed NeedOf(const Cat& cat, const NeedThresholds& thresholds) {
  // The levels themselves are enough: with hungryBelow at 30, a fullness of 30 asks for nothing
  // and 29 asks for food.
  if (cat.Fullness() < thresholds.hungryBelow) return CatNeed::Food;
  if (cat.Entertainment() < thresholds.boredBelow) return CatNeed::Play;
  return CatNeed::None;
}

void NeedBubbles::Update() {
  KeepOnePerRoamingCat();
  const bool covered = RoomCovered();
  // Cleared before the bubbles are followed, or they would be placed with the last frame's view.
  viewRead_ = false;
  for (Bubble& bubble : bubbles_.items()) Follow(bubble, covered);
}

// Once a frame, by the first bubble to show: the bubbles share the canvas and the camera.
bool NeedBubbles::ReadView(const engine::ui::RectTransform& rect) {
  if (viewRead_) return viewMapped_;
  viewRead_ = true;
  viewMapped_ = room_.Read(rect.rootCanvas());
  // Where the cats stand lands elsewhere on the canvas now: every bubble is placed anew.
  if (!viewMapped_ || room_.Moved())
    for (Bubble& bubble : bubbles_.items()) bubble.placedOver.Forget();
  return viewMapped_;
}

void NeedBubbles::KeepOnePerRoamingCat() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  engine::Engine& e = gameObject().engine();
  // A bubble that has lost its image or rect reports no cat, so it is not taken for a working one.
  auto catOf = [](const Bubble& bubble) { return bubble.image && bubble.rect ? bubble.cat.get() : nullptr; };
  auto make = [&](Cat& cat) {
    engine::GameObject& holder = e.CreateGameObject("NeedBubble " + cat.GetName(), &gameObject());
    auto& rect = holder.AddComponent<engine::ui::RectTransform>();
    // Anchored to the canvas's bottom left with the pivot on the lowest puff, so a canvas point
    // can be assigned directly and the puff lands on it.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = bubbleTip;
    rect.sizeDelta = bubbleSize;
    auto& image = holder.AddComponent<engine::ui::Image>();
    image.raycastTarget = false;
    image.preserveAspect = true;
    // Hidden until Follow has placed it and given it a sprite, so it does not flash up in the
    // wrong spot.
    holder.SetActive(false);
    return Bubble{engine::Ref<Cat>(cat), engine::Ref<engine::ui::Image>(image), engine::Ref<engine::ui::RectTransform>(rect),
                  nullptr, {}};
  };
  auto drop = [&](Bubble& bubble) {
    // Destroying the holder object removes the image and the rect with it.
    if (bubble.image) e.Destroy(bubble.image->gameObject());
  };
  bubbles_.Keep(*gm, catOf, make, drop);
}

void NeedBubbles::Follow(Bubble& bubble, bool roomCovered) {
  engine::ui::Image& image = *bubble.image;
  const Cat& cat = *bubble.cat;
  const CatNeed need = NeedOf(cat, thresholds);
  // The cheap tests come first: the collider lookup and the view are reached only for a cat with a
  // need in an uncovered room.
  bool show = need != CatNeed::None && !roomCovered;
  if (show && !bubble.collider) bubble.collider = cat.gameObject().GetComponent<engine::Collider2D>();
  show = show && bubble.collider && ReadView(*bubble.rect);
  if (show) {
    // The lowest puff just over the middle of the head.
    const engine::Bounds box = bubble.collider->bounds();
    // The bubble is moved before the pop-up test below, which reads its rectangle on the canvas
    // and would otherwise judge the old place.
    if (bubble.placedOver.Changed(box)) bubble.rect->anchoredPosition = room_.ToCanvas({box.center.x, box.max().y, 0});
    const engine::SpriteRef& sprite = need == CatNeed::Food ? foodBubble : yarnBubble;
    if (image.sprite != sprite) image.sprite = sprite;
    const GameManager* gm = GameManager::Instance();
    const bool selected = gm && gm->GetSelectedCat() == &cat;
    const bool gainsRising = risingText && risingText->IsRisingOver(cat);
    // The overlap test walks the pop-up's children, so it runs only for the selected cat, and only
    // when no gains are rising.
    show = !gainsRising && !(selected && OverlapsPopUp(image));
  }
  // The state is set only when it differs, so a bubble that stays shown or hidden is left alone.
  if (image.gameObject().activeSelf() != show) image.gameObject().SetActive(show);
}

// Every window but the pop-up covers the room, and so does a box the pop-up opens only when
// it is a window of its own.
bool NeedBubbles::RoomCovered() const {
  engine::ui::PanelStack* panels = engine::ui::PanelStack::current();
  engine::GameObject* topmost = panels ? panels->Topmost() : nullptr;
  // With nothing open the room is free. If popUp is not set, any open window covers it.
  if (!topmost) return false;
  return !(popUp && IsWithin(*topmost, *popUp));
}

bool NeedBubbles::OverlapsPopUp(const engine::ui::Image& bubble) const {
  if (!popUp || !popUp->activeInHierarchy()) return false;
  const engine::Rect mine = bubble.gameObject().GetComponent<engine::ui::RectTransform>()->canvasRect();
  // The pop-up and the boxes it opens beside it.
  for (auto* rect : popUp->GetComponentsInChildren<engine::ui::RectTransform>()) {
    // Only the pop-up and its direct children are measured; rectangles nested deeper are skipped.
    if (rect->gameObject().transform().parent() != popUp.get() && &rect->gameObject() != popUp.get()) continue;
    if (rect->gameObject().activeInHierarchy() && Overlap(mine, rect->canvasRect())) return true;
  }
  return false;
}

// Answers from the state the last Update left, and gives none for a bubble whose parent is hidden.
const engine::ui::Image* NeedBubbles::ShownBubble(const Cat& cat) const {
  for (const Bubble& bubble : bubbles_.items())
    if (bubble.cat.get() == &cat && bubble.image && bubble.image->gameObject().activeInHierarchy())
      return bubble.image.get();
  return nullptr;
}

void NeedBubbles::VisitRefs(engine::RefVisitor& v) {
  v(popUp);
  v(risingText);
  for (Bubble& bubble : bubbles_.items()) {
    v(bubble.cat);
    v(bubble.image);
    v(bubble.rect);
    v(bubble.collider);
  }
}
