#include "platform/ui/PanelStack.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/input/InputActionSystem.h"
#include "platform/ui/EventSystem.h"

namespace engine::ui {

PanelStack* PanelStack::current() {
  if (!Engine::HasCurrent()) return nullptr;
  return Engine::Current().FindFirstObjectOfTypeCached<PanelStack>();
}

void PanelStack::Prune() {
  const std::uint64_t revision = gameObject().engine().hierarchyRevision();
  if (prunedAt_ == revision) return;
  prunedAt_ = revision;
  // A destroyed window is gone from the Destroy call on, though its memory lives to the end
  // of the frame: its close routine must not run.
  std::erase_if(stack_, [](const Entry& e) { return !e.panel || e.panel->IsDestroyed() || !e.panel->activeSelf(); });
}

void PanelStack::NoteOpener(GameObject& panel) {
  if (IsOpen(panel)) return;
  EventSystem* events = EventSystem::current();
  GameObject* focus = events ? events->currentSelectedGameObject() : nullptr;
  if (focus && focus->transform().IsWithin(panel)) return;
  std::erase_if(openers_, [](const Opener& o) { return !o.panel; });
  auto known = std::find_if(openers_.begin(), openers_.end(), [&](const Opener& o) { return o.panel.get() == &panel; });
  if (known == openers_.end()) known = openers_.insert(openers_.end(), {Ref<GameObject>(panel), {}});
  known->from = Ref<GameObject>(focus);
}

GameObject* PanelStack::OpenedFrom(const GameObject& panel) const {
  for (const Opener& o : openers_)
    if (o.panel.get() == &panel) return o.from.get();
  return nullptr;
}

GameObject* PanelStack::WindowAround(const GameObject& go) const {
  for (const GameObject* g = &go; g; g = g->transform().parent())
    for (const Opener& o : openers_)
      if (o.panel.get() == g) return o.panel.get();
  return nullptr;
}

void PanelStack::Open(GameObject& panel, std::function<void()> onClose) {
  NoteOpener(panel);
  Remove(panel);
  panel.SetActive(true);
  stack_.push_back({Ref<GameObject>(panel), std::move(onClose)});
}

void PanelStack::Remove(const GameObject& panel) {
  std::erase_if(stack_, [&](const Entry& e) { return !e.panel || e.panel.get() == &panel; });
}

void PanelStack::Close(GameObject& panel) {
  bool wasOpen = IsOpen(panel);
  Remove(panel);
  if (wasOpen) panel.SetActive(false);
}

bool PanelStack::CloseTopmost() {
  Prune();
  if (stack_.empty()) return false;
  Entry top = stack_.back();
  if (top.onClose) {
    top.onClose();
    // A close routine that keeps the window up (an animation) still takes it off the stack.
    if (top.panel) Remove(*top.panel);
  } else {
    Close(*top.panel);
  }
  return true;
}

GameObject* PanelStack::Topmost() {
  Prune();
  return stack_.empty() ? nullptr : stack_.back().panel.get();
}

bool PanelStack::IsOpen(const GameObject& panel) {
  Prune();
  return std::any_of(stack_.begin(), stack_.end(),
                     [&](const Entry& e) { return e.panel.get() == &panel; });
}

bool PanelStack::Empty() {
  Prune();
  return stack_.empty();
}

void PanelStack::Start() { input::InputActionSystem::Of(gameObject().engine()).TickOnPressesOnly(*this); }

void PanelStack::Update() {
  bool asked = closeRequested ? closeRequested() : !closeKey.empty() && Input::GetKeyDown(closeKey);
  if (asked) CloseTopmost();
}

void PanelStack::VisitRefs(RefVisitor& v) {
  for (auto& e : stack_) v(e.panel);
  for (auto& o : openers_) {
    v(o.panel);
    v(o.from);
  }
}

}  // namespace engine::ui
