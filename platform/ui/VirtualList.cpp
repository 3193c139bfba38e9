#include "platform/ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine::ui {

int VirtualList::Rows() const {
  int cols = std::max(1, columns);
  return (count_ + cols - 1) / cols;
}

void VirtualList::SizeContent() const {
  ScrollRect* s = scroll.get();
  RectTransform* content = s ? s->content.get() : nullptr;
  if (!content) return;
  int rows = Rows();
  float height = paddingTop + paddingBottom + (rows > 0 ? rows * Pitch() - spacing : 0);
  content->anchorMin = {0, 1};
  content->anchorMax = {1, 1};
  content->pivot = {0.5f, 1};
  content->sizeDelta = {0, height};
}

float VirtualList::ViewHeight() const {
  ScrollRect* s = scroll.get();
  RectTransform* view = !s ? nullptr : s->viewport ? s->viewport.get() : s->gameObject().GetComponent<RectTransform>();
  return view ? view->canvasRect().height : 0;
}

std::pair<int, int> VirtualList::VisibleRange() const {
  ScrollRect* s = scroll.get();
  if (!s || count_ == 0) return {0, 0};
  const float viewHeight = ViewHeight();
  float top = s->scrollOffset() - paddingTop;
  int cols = std::max(1, columns);
  // One row either side, so a card is bound before it slides into view.
  int firstRow = std::max(0, static_cast<int>(std::floor(top / Pitch())) - 1);
  int lastRow = std::min(Rows(), static_cast<int>(std::ceil((top + viewHeight) / Pitch())) + 1);
  if (lastRow <= firstRow) return {0, 0};
  return {std::min(count_, firstRow * cols), std::min(count_, lastRow * cols)};
}

void VirtualList::Place(GameObject& card, int index) const {
  auto* rt = card.GetComponent<RectTransform>();
  int cols = std::max(1, columns);
  int row = index / cols, col = index % cols;
  float share = 1.0f / static_cast<float>(cols);
  rt->anchorMin = {share * static_cast<float>(col), 1};
  rt->anchorMax = {share * static_cast<float>(col + 1), 1};
  rt->pivot = {0.5f, 1};
  // Each column loses half the spacing on either side; the outer edges lose the padding.
  float left = col == 0 ? paddingSides : spacing * 0.5f;
  float right = col == cols - 1 ? paddingSides : spacing * 0.5f;
  rt->sizeDelta = {-(left + right), cardHeight};
  rt->anchoredPosition = {(left - right) * 0.5f, -(paddingTop + static_cast<float>(row) * Pitch())};
}

void VirtualList::Refresh(bool rebindAll) {
  ScrollRect* s = scroll.get();
  RectTransform* content = s ? s->content.get() : nullptr;
  if (!content || !cardTemplate) return;
  auto [first, last] = VisibleRange();

  // Free the cards whose index left the view; keep those that stay (not bound again).
  std::vector<bool> covered(static_cast<std::size_t>(last - first), false);
  for (Slot& slot : slots_) {
    if (!slot.card) {
      slot.index = -1;
      continue;
    }
    if (slot.index >= first && slot.index < last) {
      covered[static_cast<std::size_t>(slot.index - first)] = true;
      if (rebindAll && bindCard) bindCard(*slot.card, slot.index);
    } else if (slot.index != -1) {
      slot.index = -1;
      slot.card->SetActive(false);
    }
  }
  std::erase_if(slots_, [](const Slot& slot) { return !slot.card; });

  // Hand free cards (or new ones) to the places that came into view.
  std::size_t nextFree = 0;
  for (int index = first; index < last; ++index) {
    if (covered[static_cast<std::size_t>(index - first)]) continue;
    while (nextFree < slots_.size() && slots_[nextFree].index != -1) ++nextFree;
    if (nextFree == slots_.size()) {
      Engine& engine = gameObject().engine();
      GameObject& card = engine.Instantiate(cardTemplate, Vector3(), &content->gameObject());
      if (!card.GetComponent<RectTransform>()) card.AddComponent<RectTransform>();
      slots_.push_back({Ref<GameObject>(card), -1});
    }
    Slot& slot = slots_[nextFree];
    slot.index = index;
    Place(*slot.card, index);
    if (!slot.card->activeSelf()) slot.card->SetActive(true);
    if (bindCard) bindCard(*slot.card, index);
  }
}

void VirtualList::SetCount(int count) {
  count_ = std::max(0, count);
  SizeContent();
  // Cards past the new end are freed by Refresh; those that keep their index stay as they are.
  Refresh(false);
}

void VirtualList::Rebind(int index) {
  if (!bindCard) return;
  if (GameObject* card = CardAt(index)) bindCard(*card, index);
}

void VirtualList::RebindAll() { Refresh(true); }

GameObject* VirtualList::CardAt(int index) const {
  for (const Slot& slot : slots_)
    if (slot.index == index && slot.card) return slot.card.get();
  return nullptr;
}

std::vector<std::pair<int, GameObject*>> VirtualList::VisibleCards() const {
  std::vector<std::pair<int, GameObject*>> out;
  for (const Slot& slot : slots_)
    if (slot.index >= 0 && slot.card) out.emplace_back(slot.index, slot.card.get());
  std::sort(out.begin(), out.end());
  return out;
}

void VirtualList::ScrollToIndex(int index) {
  ScrollRect* s = scroll.get();
  if (!s) return;
  int row = std::clamp(index, 0, std::max(0, count_ - 1)) / std::max(1, columns);
  s->ScrollBy(static_cast<float>(row) * Pitch() - s->scrollOffset());
  Refresh(false);
}

// Once per move of the focus, so that the wheel and drags stay free while a card keeps it;
// and not after a pointer press, as a clicked card is in view already.
void VirtualList::FollowFocus() {
  EventSystem* events = EventSystem::current();
  GameObject* focused = events ? events->currentSelectedGameObject() : nullptr;
  if (focused == followedFocus_.get()) return;
  followedFocus_ = focused ? Ref<GameObject>(*focused) : Ref<GameObject>();
  ScrollRect* s = scroll.get();
  if (!focused || !s || events->pointerInUse()) return;
  int index = -1;
  for (const Slot& slot : slots_) {
    if (slot.index < 0 || !slot.card) continue;
    for (GameObject* g = focused; g && index < 0; g = g->transform().parent())
      if (g == slot.card.get()) index = slot.index;
  }
  if (index < 0) return;
  const float viewHeight = ViewHeight();
  const float top = paddingTop + static_cast<float>(index / std::max(1, columns)) * Pitch();
  const float bottom = top + cardHeight;
  const float offset = s->scrollOffset();
  if (top - paddingTop < offset) {
    s->ScrollBy(top - paddingTop - offset);
  } else if (bottom + paddingBottom > offset + viewHeight) {
    // A card taller than the view shows its top.
    s->ScrollBy(std::min(bottom + paddingBottom - viewHeight, top - paddingTop) - offset);
  }
}

void VirtualList::Update() {
  FollowFocus();
  Refresh(false);
}

void VirtualList::OnEnable() { SizeContent(); }

void VirtualList::VisitRefs(RefVisitor& v) {
  v(scroll);
  for (Slot& slot : slots_) v(slot.card);
}

}  // namespace engine::ui
