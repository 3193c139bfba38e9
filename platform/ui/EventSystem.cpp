#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/FirstChoices.h"
#include "platform/ui/FocusOutline.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

namespace engine::ui {

namespace {

float DistanceSquared(Vector2 a, Vector2 b) {
  Vector2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

// `control` when it is among `navigable`, else the first of them that shares the nearest
// parent with it short of the canvas; none when none does.
GameObject* AtOrNear(GameObject& control, const std::vector<Selectable*>& navigable) {
  for (GameObject* around = &control; around && !around->GetComponent<Canvas>(); around = around->transform().parent())
    for (Selectable* s : navigable)
      if (s->gameObject().transform().IsWithin(*around)) return &s->gameObject();
  return nullptr;
}

}  // namespace

EventSystem* EventSystem::current() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().FindFirstObjectOfTypeCached<EventSystem>();
}

void EventSystem::OnEnable() { ui(); }

UISystem& EventSystem::ui() const {
  if (!ui_) ui_ = &UISystem::Of(gameObject().engine());
  return *ui_;
}

void EventSystem::NoteOver(int pointerId, bool over) {
  for (auto& [id, seen] : overThisFrame_)
    if (id == pointerId) {
      seen = over;
      return;
    }
  overThisFrame_.emplace_back(pointerId, over);
}

void EventSystem::Start() {
  if (!selected_ && firstSelectedGameObject) SetSelectedGameObject(firstSelectedGameObject.get());
}

GameObject* EventSystem::currentSelectedGameObject() const { return selected_.get(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
  if (selecting_) return;
  if (go == selected_.get()) return;
  selecting_ = true;
  GameObject* old = selected_.get();
  ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  selected_ = Ref<GameObject>(go);
  ExecuteEvents::Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
  FollowFocusFrames();
}

void EventSystem::FollowFocusFrames() {
  GameObject* framed = pointerInUse_ ? nullptr : selected_.get();
  GameObject* before = framedFocus_.get();
  if (framed == before) return;
  framedFocus_ = Ref<GameObject>(framed);
  FocusOutline::ApplyAround(before);
  FocusOutline::ApplyAround(framed);
}

GameObject* EventSystem::RaycastAt(Vector2 screen) const {
  // The topmost canvas with a hit under the point has the topmost hit.
  const std::vector<Canvas*>& canvases = ui().CanvasesInDrawingOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
    if (const Graphic* hit = (*it)->RaycastTargetAt((*it)->ScreenToCanvasPoint(screen))) return &hit->gameObject();
  return nullptr;
}

GameObject* EventSystem::MouseHit(Vector2 screen) {
  // What is under a point changes only with the point or with what the interface puts
  // there, which the interface tracks as it changes.
  std::uint64_t revision = ui().InterfaceRevision();
  if (mouseHit_.known && mouseHit_.at == screen && mouseHit_.revision == revision) return mouseHit_.hit.get();
  GameObject* hit = RaycastAt(screen);
  mouseHit_ = {true, screen, revision, Ref<GameObject>(hit)};
  return hit;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

bool EventSystem::IsPointerOverGameObject() {
  Process();
  const Input& in = gameObject().engine().input();
  bool mouseActive = false;
  for (int b = 0; b < 3; ++b) mouseActive = mouseActive || in.MouseDown(b) || in.MouseHeld(b) || in.MouseUp(b);
  if (!mouseActive && !in.Touches().empty()) return IsPointerOverGameObject(in.Touches().front().fingerId);
  return IsPointerOverGameObject(PointerEventData::kMouse);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  Process();
  for (const auto& [id, over] : overThisFrame_)
    if (id == pointerId) return over;
  return false;
}

void EventSystem::Process() {
  std::int64_t frame = gameObject().engine().time().frameCount;
  if (processedFrame_ == frame) return;
  processedFrame_ = frame;
  ui().UpdateLayoutIfChanged();
  overThisFrame_.clear();
  if (Gated()) {
    LetGoOfPointers();
    return;
  }
  ProcessMouse();
  ProcessTouches();
  if (sendNavigationEvents) ProcessKeys();
}

bool EventSystem::Gated() const { return gameObject().engine().input().Gated(); }

// A press that was under way when the input shut ends without a click, and nothing stays
// hovered: a button pressed before a scene change began cannot fire once it has.
void EventSystem::LetGoOfPointers() {
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    PointerEventData& p = it->second;
    p.eligibleForClick = false;
    if (p.pointerPress || p.pointerDrag) Release(p, nullptr);
    UpdateHover(p, nullptr);
    it = it->first == PointerEventData::kMouse ? std::next(it) : pointers_.erase(it);
  }
}

// ---------------- pointers ----------------

void EventSystem::MoveToPosition(PointerEventData& p, Vector2 position, bool fresh) {
  p.delta = fresh ? Vector2{} : position - p.position;
  p.position = position;
}

void EventSystem::UpdateHover(PointerEventData& p, GameObject* hovered) {
  GameObject* old = p.pointerEnter.get();
  if (old == hovered) return;
  // Objects in both chains stay entered; the others get exit (old) or enter (new).
  std::unordered_set<GameObject*> newChain;
  for (GameObject* g = hovered; g; g = g->transform().parent()) newChain.insert(g);
  GameObject* common = nullptr;
  for (GameObject* g = old; g; g = g->transform().parent()) {
    if (newChain.count(g)) {
      common = g;
      break;
    }
    ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(p); });
  }
  p.pointerEnter = Ref<GameObject>(hovered);
  for (GameObject* g = hovered; g && g != common; g = g->transform().parent())
    ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(p); });
}

void EventSystem::Press(PointerEventData& p, GameObject* hit) {
  keyboardInUse_ = false;
  pointerInUse_ = true;
  FollowFocusFrames();
  p.pressPosition = p.position;
  p.delta = {};
  p.eligibleForClick = true;
  p.dragging = false;
  p.useDragThreshold = true;

  // A press anywhere but on the focused object's selectable clears the focus; a selectable
  // that is pressed then takes it in its OnPointerDown.
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != currentSelectedGameObject()) SetSelectedGameObject(nullptr);

  GameObject* pressed =
      ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
  if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  p.pointerPress = Ref<GameObject>(pressed);
  p.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
  ExecuteEvents::Execute<IInitializePotentialDragHandler>(
      p.pointerDrag.get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Drag(PointerEventData& p) {
  GameObject* target = p.pointerDrag.get();
  if (!target) return;
  bool moving = p.delta.x != 0 || p.delta.y != 0;
  if (!p.dragging && moving) {
    bool far = DistanceSquared(p.position, p.pressPosition) >= dragThreshold * dragThreshold;
    if (!p.useDragThreshold || far) {
      ExecuteEvents::Execute<IBeginDragHandler>(target, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
      p.dragging = true;
      // Dragging something else than what was pressed (a list from one of its buttons)
      // releases the press without a click.
      if (GameObject* pressed = p.pointerPress.get(); pressed && pressed != target) {
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
      }
    }
  }
  if (p.dragging && moving && p.pointerDrag)
    ExecuteEvents::Execute<IDragHandler>(p.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, GameObject* hit) {
  GameObject* pressed = p.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
  GameObject* clickTarget = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  if (pressed && pressed == clickTarget && p.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
  if (p.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(p); });
  p.pointerPress = nullptr;
  p.pointerDrag = nullptr;
  p.dragging = false;
  p.eligibleForClick = false;
}

void EventSystem::ProcessMouse() {
  const Input& in = gameObject().engine().input();
  bool fresh = !pointers_.count(PointerEventData::kMouse);
  PointerEventData& p = pointers_[PointerEventData::kMouse];
  p.pointerId = PointerEventData::kMouse;
  MoveToPosition(p, in.Mouse(), fresh);
  p.scrollDelta = in.Scroll();
  GameObject* hit = MouseHit(p.position);
  if (p.hovered.get() != hit) p.hovered = Ref<GameObject>(hit);
  NoteOver(PointerEventData::kMouse, hit != nullptr);
  // While fingers are down the touches drive the interface: a touch screen also reports
  // each tap as a mouse click at the same place, which must not click twice.
  if (!in.Touches().empty()) return;

  UpdateHover(p, hit);
  if (in.MouseDown(0)) Press(p, hit);
  if (in.MouseHeld(0) || in.MouseUp(0)) Drag(p);
  if (in.MouseUp(0)) Release(p, hit);
  if (p.scrollDelta.x != 0 || p.scrollDelta.y != 0)
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(p); });
}

void EventSystem::ProcessTouches() {
  const Input& in = gameObject().engine().input();
  // No finger down now and none known from before (the mouse is the only pointer kept).
  const bool onlyTheMouse = pointers_.empty() || (pointers_.size() == 1 && pointers_.begin()->first == PointerEventData::kMouse);
  if (in.Touches().empty() && onlyTheMouse) return;
  std::unordered_set<int> present;
  for (const Touch& t : in.Touches()) {
    if (Gated()) break;  // a touch before this one began a scene change
    present.insert(t.fingerId);
    bool fresh = !pointers_.count(t.fingerId);
    PointerEventData& p = pointers_[t.fingerId];
    p.pointerId = t.fingerId;
    MoveToPosition(p, t.position, fresh);
    GameObject* hit = RaycastAt(p.position);
    p.hovered = Ref<GameObject>(hit);
    NoteOver(t.fingerId, hit != nullptr);

    UpdateHover(p, hit);
    if (t.phase == TouchPhase::Began || fresh) Press(p, hit);
    Drag(p);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      if (t.phase == TouchPhase::Canceled) p.eligibleForClick = false;
      Release(p, hit);
      UpdateHover(p, nullptr);  // a lifted finger hovers nothing
      pointers_.erase(t.fingerId);
    }
  }
  // A finger that vanished without ending counts as cancelled.
  for (auto it = pointers_.begin(); it != pointers_.end();) {
    if (it->first == PointerEventData::kMouse || present.count(it->first)) {
      ++it;
      continue;
    }
    it->second.eligibleForClick = false;
    Release(it->second, nullptr);
    UpdateHover(it->second, nullptr);
    it = pointers_.erase(it);
  }
}

// ---------------- keys and focus ----------------

void EventSystem::FocusDefault() {
  GameObject* window = FocusScope::Window();
  if (const auto* choices = window ? window->GetComponent<FirstChoices>() : nullptr)
    if (Selectable* choice = choices->FirstOf(Selectable::NavigableInReadingOrder())) {
      SetSelectedGameObject(&choice->gameObject());
      return;
    }
  GameObject* first = firstSelectedGameObject.get();
  auto* firstSelectable = first ? first->GetComponent<Selectable>() : nullptr;
  if (first && first->activeInHierarchy() && FocusScope::Contains(*first) &&
      (!firstSelectable || firstSelectable->IsOnScreen())) {
    SetSelectedGameObject(first);
    return;
  }
  auto navigable = Selectable::NavigableInReadingOrder();
  if (!navigable.empty()) SetSelectedGameObject(&navigable.front()->gameObject());
}

void EventSystem::TabFocus(bool forward) {
  auto navigable = Selectable::NavigableInReadingOrder();
  if (navigable.empty()) return;
  GameObject* sel = currentSelectedGameObject();
  auto it = std::find_if(navigable.begin(), navigable.end(), [&](Selectable* s) { return &s->gameObject() == sel; });
  std::ptrdiff_t n = static_cast<std::ptrdiff_t>(navigable.size());
  std::ptrdiff_t i = it == navigable.end() ? (forward ? -1 : 0) : it - navigable.begin();
  std::ptrdiff_t next = ((i + (forward ? 1 : -1)) % n + n) % n;
  SetSelectedGameObject(&navigable[static_cast<std::size_t>(next)]->gameObject());
}

std::optional<EventSystem::NavigationCommand> EventSystem::CommandFor(const std::string& key) const {
  if (navigationKey) return navigationKey(key);
  if (key == "left") return NavigationCommand::Left;
  if (key == "up") return NavigationCommand::Up;
  if (key == "right") return NavigationCommand::Right;
  if (key == "down") return NavigationCommand::Down;
  if (key == "enter" || key == "return" || key == "keypad enter" || key == "space") return NavigationCommand::Submit;
  if (key == "escape") return NavigationCommand::Cancel;
  return std::nullopt;
}

std::optional<EventSystem::NavigationCommand> EventSystem::CommandForPad(const std::string& button) const {
  if (navigationPadButton) return navigationPadButton(button);
  if (button == "dpleft" || button == "leftx-") return NavigationCommand::Left;
  if (button == "dpup" || button == "lefty-") return NavigationCommand::Up;
  if (button == "dpright" || button == "leftx+") return NavigationCommand::Right;
  if (button == "dpdown" || button == "lefty+") return NavigationCommand::Down;
  if (button == "a") return NavigationCommand::Submit;
  if (button == "b") return NavigationCommand::Cancel;
  return std::nullopt;
}

bool EventSystem::FocusUsable() const {
  GameObject* sel = currentSelectedGameObject();
  if (!sel || !sel->activeInHierarchy() || !FocusScope::Contains(*sel)) return false;
  auto* selectable = sel->GetComponent<Selectable>();
  return !selectable || selectable->IsOnScreen();
}

bool EventSystem::FocusShown() const { return !pointerInUse_ && FocusUsable(); }

void EventSystem::FollowFocusScope() {
  GameObject* window = FocusScope::Window();
  if (window == focusWindow_.get()) return;
  GameObject* before = focusWindow_.get();
  focusWindow_ = Ref<GameObject>(window);
  // Only a player on the keyboard needs the focus brought along; a pointer goes where it likes.
  if (keyboardInUse_ && !FocusUsable()) {
    if (GameObject* back = before ? FocusToGiveBack(*before) : nullptr) {
      settleFrames_ = 0;
      SetSelectedGameObject(back);
      return;
    }
    FocusDefault();
    // A window that slides in brings its first control on screen only as it arrives; until
    // the player's next key the focus keeps moving to the first control in view.
    settleFrames_ = kSettleFrames;
  }
}

GameObject* EventSystem::FocusToGiveBack(GameObject& closed) const {
  PanelStack* stack = PanelStack::current();
  if (!stack || stack->IsOpen(closed)) return nullptr;
  const std::vector<Selectable*> navigable = Selectable::NavigableInReadingOrder();
  GameObject* window = &closed;
  for (int step = 0; window && step < kGiveBackSteps; ++step) {
    GameObject* opener = stack->OpenedFrom(*window);
    if (!opener) return nullptr;
    GameObject* openersWindow = stack->WindowAround(*opener);
    if (!openersWindow || stack->IsOpen(*openersWindow)) {
      // Opened from the room or from a window still open: back there, unless that lies
      // behind the window now on top, which is new and takes the focus itself.
      return FocusScope::Contains(*opener) ? AtOrNear(*opener, navigable) : nullptr;
    }
    // Opened from a window that has closed since: what is left of it in view (a slid-away
    // tray's tab), else what that window was opened from.
    if (GameObject* taker = AtOrNear(*opener, navigable)) return taker;
    window = openersWindow;
  }
  return nullptr;
}

void EventSystem::SettleFocus() {
  if (settleFrames_ <= 0) return;
  --settleFrames_;
  if (pointerInUse_) {
    settleFrames_ = 0;
    return;
  }
  FocusDefault();
}

void EventSystem::Navigate(NavigationCommand command, bool focusWasShown) {
  // Escape cancels whatever has the focus, shown or not (closing a window does not ask
  // the player to find its close button first).
  if (command == NavigationCommand::Cancel) {
    if (FocusUsable())
      ExecuteEvents::Execute<ICancelHandler>(selected_.get(), [](ICancelHandler& h) { h.OnCancel(); });
    return;
  }
  // With no focus frame showing, the first key only shows one, so the player sees where
  // the next key acts: on the focused control when it is in reach, else the first control.
  if (!focusWasShown || !FocusUsable()) {
    if (!FocusUsable()) FocusDefault();
    return;
  }
  MoveDirection dir = MoveDirection::Left;
  switch (command) {
    case NavigationCommand::Left: dir = MoveDirection::Left; break;
    case NavigationCommand::Up: dir = MoveDirection::Up; break;
    case NavigationCommand::Right: dir = MoveDirection::Right; break;
    case NavigationCommand::Down: dir = MoveDirection::Down; break;
    case NavigationCommand::Submit:
      ExecuteEvents::Execute<ISubmitHandler>(selected_.get(), [](ISubmitHandler& h) { h.OnSubmit(); });
      return;
    case NavigationCommand::Cancel: return;
  }
  ExecuteEvents::Execute<IMoveHandler>(selected_.get(), [&](IMoveHandler& h) { h.OnMove(dir); });
}

void EventSystem::ProcessKeys() {
  const Input& in = gameObject().engine().input();
  const bool pressed = !in.KeyPressesThisFrame().empty() || !in.PadPressesThisFrame().empty();
  if (!pressed && settleFrames_ <= 0) {  // most frames: only a window opening or closing can move the focus
    FollowFocusScope();
    return;
  }
  // Whether the player saw a focus frame before this frame's first key.
  bool focusWasShown = FocusShown();
  if (pressed) {
    keyboardInUse_ = true;
    pointerInUse_ = false;
    settleFrames_ = 0;
    FollowFocusFrames();
  } else {
    SettleFocus();
  }
  FollowFocusScope();
  // Every key of the frame acts, in the order it came: a window one key opens is where
  // the next key already moves. A controller's buttons act after the keys.
  for (const std::string& key : in.KeyPressesThisFrame()) {
    if (Gated()) break;  // a key before this one began a scene change
    if (key == "tab") {
      if (focusWasShown)
        TabFocus(!(in.KeyHeld("left shift") || in.KeyHeld("right shift")));
      else if (!FocusUsable())
        FocusDefault();
    } else if (auto command = CommandFor(key)) {
      Navigate(*command, focusWasShown);
    }
    FollowFocusScope();
    focusWasShown = FocusShown();
  }
  for (const std::string& button : in.PadPressesThisFrame()) {
    if (auto command = CommandForPad(button)) Navigate(*command, focusWasShown);
    FollowFocusScope();
    focusWasShown = FocusShown();
  }
}

}  // namespace engine::ui
