/*
 * Carries changes of the enabled flag, the active flag and the parent through the object tree. A
 * new active flag or parent first brings the cached activeInHierarchy_ up to date for the subtree,
 * and only then does PropagateActive run hooks, so a hook reads settled flags. Waking, ticking and
 * coroutines are left to the engine. World position and scale are worked out on demand from the
 * parents.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/Engine.h"

namespace engine {

// ---------------- Component ----------------

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->engine().NoteHierarchyChanged();
  if (owner_ && !destroyed_) owner_->engine().TickingChanged(*this);
  // Before Awake, or on an inactive object, the flag and the engine's ticking state change but no
  // hook runs.
  if (!owner_ || IsDestroyed() || !awoken_ || !owner_->activeInHierarchy()) return;
  if (enabled) {
    // Set before the hook, so that a SetEnabled(false) made inside OnEnable still gets its
    // matching OnDisable.
    enabledCalled_ = true;
    OnEnable();
    if (!started_) owner_->engine().pendingStart_.push_back(this);
  } else {
    if (enabledCalled_) {
      enabledCalled_ = false;
      OnDisable();
    }
    owner_->engine().StopTasks(*this);
  }
}

void Component::SetResting(bool resting) {
  if (resting_ == resting) return;
  resting_ = resting;
  if (owner_ && !destroyed_) owner_->engine().TickingChanged(*this);
}

bool Component::isActiveAndEnabled() const {
  return owner_ && enabled_ && !IsDestroyed() && owner_->activeInHierarchy();
}

bool Component::IsDestroyed() const { return destroyed_ || (owner_ && owner_->destroyed_); }

void Component::StartCoroutine(Task task) { owner_->engine().StartTask(*this, std::move(task)); }
void Component::StopAllCoroutines() { owner_->engine().StopTasks(*this); }

// ---------------- Transform ----------------

Vector3 Transform::PositionUnderParent() const {
  Vector3 pp = parent_->transform().position();
  Vector3 ps = parent_->transform().lossyScale();
  // With the parent at x = 10 and scale 2, a local x of 3 lands at 10 + 3 * 2 = 16.
  return {pp.x + localPosition.x * ps.x, pp.y + localPosition.y * ps.y, pp.z + localPosition.z * ps.z};
}

Vector3 Transform::LossyScaleUnderParent() const {
  Vector3 ps = parent_->transform().lossyScale();
  return {ps.x * localScale.x, ps.y * localScale.y, ps.z * localScale.z};
}

bool Transform::IsWithin(const GameObject& root) const {
  // The walk starts at the object itself, so an object counts as within itself.
  for (const GameObject* g = self_; g; g = g->transform().parent())
    if (g == &root) return true;
  return false;
}

void Transform::SetPosition(Vector3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  Vector3 pp = parent_->transform().position();
  Vector3 ps = parent_->transform().lossyScale();
  // Under a parent scale of 0 every local value gives the same world position, so 0 stands in for
  // the division.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  localPosition = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

void Transform::SetParent(GameObject* parent, bool keepWorldPosition) {
  // Both are read before parent_ changes, since the old parent decides them. Only the position can
  // be kept: localScale stays as it is, so lossyScale follows the new parent.
  Vector3 world = position();
  bool wasActive = self_->activeInHierarchy();
  self_->engine().NoteHierarchyChanged();
  if (parent_) {
    auto& siblings = parent_->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self_), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->transform().children_.push_back(self_);
  self_->RefreshActiveInHierarchy();
  // Put under a dying parent, the object dies with it.
  if (parent_ && parent_->destroyed_) self_->engine().Destroy(*self_);
  if (keepWorldPosition) SetPosition(world);
  bool nowActive = self_->activeInHierarchy();
  // Hooks come last, so they see the new parent, the final position and the refreshed flags.
  if (wasActive != nowActive) self_->PropagateActive(nowActive);
}

// ---------------- GameObject ----------------

GameObject::GameObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine) {
  transform_.self_ = this;
}

GameObject::~GameObject() = default;

bool GameObject::IsPersistent() const {
  // Only the root's flag counts; one set on a child has no effect while it has a parent.
  const GameObject* root = this;
  while (root->transform_.parent_) root = root->transform_.parent_;
  return root->persistent_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  engine_->NoteHierarchyChanged();
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  bool now = activeInHierarchy();
  // Under an inactive parent both answers are false, so switching activeSelf_ runs no hook.
  if (was != now) PropagateActive(now);
}

void GameObject::RefreshActiveInHierarchy() {
  const GameObject* parent = transform_.parent_;
  // Relies on the parent's cached flag, so a parent has to be refreshed before its children; the
  // recursion below keeps that order.
  bool now = activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // the children's depend only on this one
  activeInHierarchy_ = now;
  for (auto& c : components_) engine_->TickingChanged(*c);
  for (GameObject* child : transform_.children_) child->RefreshActiveInHierarchy();
}

void GameObject::PropagateActive(bool becameActive) {
  if (!built_ || destroyed_) return;
  if (becameActive) {
    engine_->WakeObject(*this);
  } else {
    // Snapshot: OnDisable may add components.
    std::vector<Component*> comps;
    for (auto& c : components_) comps.push_back(c.get());
    for (Component* c : comps) {
      // An earlier hook in this loop may have destroyed or disabled this component, and one that
      // never had OnEnable is owed no OnDisable.
      if (c->destroyed_ || !c->enabledCalled_) continue;
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    engine_->StopTasksOf(*this);
    // A copy, because a child's OnDisable may reparent objects and change children_. Children with
    // activeSelf_ off were inactive already and are passed over.
    auto kids = transform_.children_;
    for (GameObject* child : kids)
      if (child->activeSelf_) child->PropagateActive(false);
  }
}

std::uint64_t GameObject::PlacedSequence(const Component& anchor, int offset) {
  assert(offset != 0 && offset >= -kMaxPlacedOffset && offset <= kMaxPlacedOffset);
  // A negative offset wraps as an unsigned number and the sum wraps back: 1000 with offset -3
  // gives 997. Offset 0 would collide with the anchor itself.
  return anchor.sequence_ + static_cast<std::uint64_t>(static_cast<std::int64_t>(offset));
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::optional<std::uint64_t> sequence) {
  Component* raw = c.get();
  raw->owner_ = this;
  // Comes before the search below, which places the component by its sequence_.
  engine_->Register(raw, sequence);
  // The object's own list keeps the engine's order too: GetComponent answers the first.
  auto at = std::upper_bound(components_.begin(), components_.end(), raw->sequence_,
                             [](std::uint64_t seq, const std::unique_ptr<Component>& other) { return seq < other->sequence_; });
  components_.insert(at, std::move(c));
  // Waking waits until the object owns the component, so its hooks can already find it through
  // GetComponent.
  if (built_ && !destroyed_ && activeInHierarchy()) engine_->WakeComponent(*raw);
}

}  // namespace engine
