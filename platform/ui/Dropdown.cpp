/*
 * Keeps an index into a list of texts and builds the open list anew each time Show opens it, as
 * two nested canvases under the root canvas: a clear blocker and, one sorting order above it, the
 * scrolling list. A click on an option goes through Choose; a click on the blocker or a cancel
 * goes straight to Hide. Hide destroys both objects and clears the Refs that IsExpanded and
 * ItemButtons read. The stored index is clamped again by value(), so options may shrink without
 * leaving it out of range.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace engine::ui {

namespace {

// Covers the screen behind an open list: a click on it closes the list and goes no further.
class DropdownBlocker : public Behaviour<DropdownBlocker>, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void OnPointerClick(PointerEventData&) override {
    if (owner) owner->Hide();
  }
};

// On each option of an open list: escape closes the list.
class DropdownItem : public Behaviour<DropdownItem>, public ICancelHandler {
 public:
  Ref<Dropdown> owner;
  void OnCancel() override {
    if (owner) owner->Hide();
  }
};

RectTransform& AddRect(GameObject& go) { return go.AddComponent<RectTransform>(); }

}  // namespace

// onValueChanged is not copied either, so the original's listeners do not hear the copy.
Dropdown::Dropdown(const Dropdown& o)
    : Behaviour<Dropdown, Selectable>(o),
      captionText(o.captionText),
      options(o.options),
      itemHeight(o.itemHeight),
      maxVisibleItems(o.maxVisibleItems),
      itemFontSize(o.itemFontSize),
      listColor(o.listColor),
      itemColor(o.itemColor),
      chosenItemColor(o.chosenItemColor),
      itemTextColor(o.itemTextColor),
      value_(o.value_) {}  // an open list stays with the original

// With 3 options, 7 becomes 2 and -1 becomes 0. The empty case returns first because clamp needs
// an upper bound no lower than 0, and here it would be -1.
int Dropdown::Constrain(int index) const {
  if (options.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const { return Constrain(value_); }

void Dropdown::SetValue(int index) {
  // Both sides of the comparison are clamped: with 3 options and 2 chosen, SetValue(9) raises
  // nothing.
  int before = value();
  SetValueWithoutNotify(index);
  if (value() != before) onValueChanged.Invoke(value());
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Constrain(index);
  RefreshShownValue();
}

// Resets the choice to 0 without raising onValueChanged, even when another option was chosen.
void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  // The empty test is needed because value() is 0 without options, and there is no element 0 to
  // read.
  if (Text* caption = captionText.get()) caption->text = options.empty() ? "" : options[static_cast<std::size_t>(value())];
}

std::vector<Button*> Dropdown::ItemButtons() const {
  std::vector<Button*> out;
  for (const Ref<Button>& b : items_)
    if (b) out.push_back(b.get());
  return out;
}

void Dropdown::Show() {
  if (IsExpanded() || !IsInteractable() || options.empty()) return;
  auto* own = gameObject().GetComponent<RectTransform>();
  Canvas* root = own ? own->rootCanvas() : nullptr;
  if (!root) return;
  Engine& engine = gameObject().engine();
  Rect me = own->canvasRect();
  int count = static_cast<int>(options.size());
  // At least one row shows, even when maxVisibleItems is 0 or less. Ten options at the default 6
  // rows of 64 give a height of 384.
  int visible = std::min(count, std::max(1, maxVisibleItems));
  float height = static_cast<float>(visible) * itemHeight;
  // y grows upwards. With the canvas bottom at 0 and a height of 384, a dropdown at y 500 puts the
  // list at 116; one at y 200 and 64 high puts it at 264, on its own top edge.
  float listY = me.y - height >= root->rect().y ? me.y - height : me.y + me.height;

  GameObject& blocker = engine.CreateGameObject("Dropdown Blocker", &root->gameObject());
  AddRect(blocker).StretchToParent();
  // One below the list, so the blocker catches clicks beside the list but not those on it.
  blocker.AddComponent<Canvas>().sortingOrder = kListSortingOrder - 1;
  blocker.AddComponent<Image>().color = Color::Clear();
  blocker.AddComponent<DropdownBlocker>().owner = Ref<Dropdown>(this);

  GameObject& list = engine.CreateGameObject("Dropdown List", &root->gameObject());
  RectTransform& listRect = AddRect(list);
  listRect.PlaceAt({0, 0}, {me.x, listY}, {me.width, height}, {0, 0});
  list.AddComponent<Canvas>().sortingOrder = kListSortingOrder;
  list.AddComponent<Image>().color = listColor;
  list.AddComponent<RectMask>();

  GameObject& content = engine.CreateGameObject("Content", &list);
  RectTransform& contentRect = AddRect(content);
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.anchoredPosition = {0, 0};
  contentRect.sizeDelta = {0, static_cast<float>(count) * itemHeight};

  auto& scroll = list.AddComponent<ScrollRect>();
  scroll.viewport = Ref<RectTransform>(&listRect);
  scroll.content = Ref<RectTransform>(&contentRect);

  items_.clear();
  for (int i = 0; i < count; ++i) {
    GameObject& item = engine.CreateGameObject("Item " + std::to_string(i), &content);
    RectTransform& r = AddRect(item);
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    // Measured down from the content's top edge: at the default height row 2 sits at -128.
    r.anchoredPosition = {0, -static_cast<float>(i) * itemHeight};
    r.sizeDelta = {0, itemHeight};
    item.AddComponent<Image>().color = i == value() ? chosenItemColor : itemColor;
    auto& button = item.AddComponent<Button>();
    button.navigation.mode = Navigation::Mode::Explicit;
    button.onClick.AddListener(*this, [this, i] { Choose(i); });
    item.AddComponent<DropdownItem>().owner = Ref<Dropdown>(this);
    GameObject& label = engine.CreateGameObject("Label", &item);
    AddRect(label).StretchToParent(24, 12, 0, 0);
    auto& text = label.AddComponent<Text>();
    text.text = options[static_cast<std::size_t>(i)];
    text.fontSize = itemFontSize;
    text.alignment = TextAlign::Left;
    text.color = itemTextColor;
    items_.push_back(Ref<Button>(&button));
  }
  // A second pass, since a row's down link needs the next row to exist. The first row gets no up
  // link and the last no down link.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i > 0) items_[i]->navigation.selectOnUp = Ref<Selectable>(items_[i - 1].get());
    if (i + 1 < items_.size()) items_[i]->navigation.selectOnDown = Ref<Selectable>(items_[i + 1].get());
  }
  list_ = Ref<GameObject>(&list);
  blocker_ = Ref<GameObject>(&blocker);

  // Open with the chosen option in view and focused.
  scroll.ScrollBy((static_cast<float>(value()) - static_cast<float>(visible - 1) / 2) * itemHeight);
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&items_[static_cast<std::size_t>(value())]->gameObject());
}

void Dropdown::Hide() {
  // Hide also runs when no list is open, for example from OnDisable; foldedAtFrame_ must not
  // change then.
  if (!list_ && !blocker_) return;
  Engine& engine = gameObject().engine();
  foldedAtFrame_ = engine.time().frameCount;
  // Looked up before the list is destroyed, by walking from the focused object through its
  // parents. Focus that lies elsewhere is left where it is.
  bool focusInList = false;
  if (EventSystem* es = EventSystem::current())
    for (GameObject* g = es->currentSelectedGameObject(); g; g = g->transform().parent())
      if (g == list_.get()) focusInList = true;
  if (list_) engine.Destroy(*list_);
  if (blocker_) engine.Destroy(*blocker_);
  list_ = nullptr;
  blocker_ = nullptr;
  items_.clear();
  if (focusInList && isActiveAndEnabled()) Select();
}

bool Dropdown::IsExpandedOrJustFolded() const {
  // The difference is 0 in the frame of the fold and 1 in the next. foldedAtFrame_ starts at -2,
  // so at frame 0 a dropdown that was never opened gives 2 and does not count.
  return IsExpanded() || gameObject().engine().time().frameCount - foldedAtFrame_ <= 1;
}

// The value is set first, so listeners run while the list is still open. Hide takes the focus back
// only if it was in the list; the Select here does so in either case.
void Dropdown::Choose(int index) {
  SetValue(index);
  Hide();
  if (isActiveAndEnabled()) Select();
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown::OnSubmit() { Show(); }
void Dropdown::OnCancel() { Hide(); }

void Dropdown::OnDisable() {
  // The list hangs below the root canvas, not below the dropdown, so disabling the dropdown would
  // not take it away.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::RefreshVisuals() {
  Selectable::RefreshVisuals();
  RefreshShownValue();
}

void Dropdown::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(captionText);
}

}  // namespace engine::ui
