/*
 * Runs the life of game objects and their components: creation, waking, ticking, scene changes and
 * destruction. Objects made between BeginBuild and EndBuild stay asleep until the outermost
 * EndBuild, then get Awake and OnEnable and are queued for Start. Step drives a frame through
 * starts, fixed steps, updates, tasks and late systems, and afterwards frees what was destroyed
 * and loads a requested scene. Destroy just marks and queues, so pointers held during a tick pass
 * stay valid. Component order follows sequence_, on which the sorted lists and their binary
 * searches depend.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace engine {

namespace {
constexpr int kMaxFixedStepsPerFrame = 8;
// Lets a sum of floating-point steps that lands a hair short of a deadline count as having reached
// it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

double GameTimeNow() { return Engine::HasCurrent() ? Engine::Current().time().time : 0.0; }

// Engines nest: the destructor makes previous_ current again, so they have to be destroyed in the
// reverse order of their creation.
Engine::Engine() : previous_(current_) {
  static std::uint64_t engines = 0;
  serial_ = ++engines;
  current_ = this;
}

Engine::~Engine() {
  tasks_.clear();
  // Teardown runs no callbacks: the app has ended (a quit was sent before, when it matters).
  components_.clear();
  objects_.clear();
  systems_.clear();
  ownedSystems_.clear();
  current_ = previous_;
}


// ---------------- objects ----------------

GameObject& Engine::CreateGameObject(const std::string& name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, name));
  GameObject& go = *objects_.back();
  // Until EndBuild sets built_, Find and FindWithTag pass over the object and WakeObject does not
  // descend into it.
  if (buildDepth_ > 0) {
    go.built_ = false;
    buildQueue_.push_back(&go);
  }
  if (parent) go.transform().SetParent(parent, false);  // under a dying parent, it dies with it
  // What the old scene's objects create while they are destroyed belongs to the old scene.
  if (unloadingScene_ && !parent) Destroy(go);
  return go;
}

void Engine::BeginBuild() { ++buildDepth_; }

void Engine::EndBuild() {
  assert(buildDepth_ > 0);
  // Inner builds leave their objects queued, so nothing wakes until the outermost build is
  // complete.
  if (--buildDepth_ > 0) return;
  auto queue = std::move(buildQueue_);
  buildQueue_.clear();
  // All are marked before the first one wakes, so an Awake can find the other objects of the same
  // build. A child may be reached twice, through its parent and through the queue; the flags in
  // WakeComponent keep its hooks from running again.
  for (GameObject* go : queue) go->built_ = true;
  for (GameObject* go : queue)
    if (!go->destroyed_ && go->activeInHierarchy()) WakeObject(*go);
}

GameObject& Engine::Instantiate(const Prefab& prefab, Vector3 position, GameObject* parent) {
  // The build holds back Awake until the prefab has filled the object and its position is set.
  BeginBuild();
  GameObject& go = CreateGameObject("", parent);
  prefab(go);
  go.transform().SetPosition(position);
  EndBuild();
  return go;
}

namespace {
class MapVisitor : public RefVisitor {
 public:
  std::unordered_map<Object*, Object*> map;

 protected:
  Object* Map(Object* original) override {
    auto it = map.find(original);
    // Something outside the copied subtree has no copy and maps to null.
    return it == map.end() ? nullptr : it->second;
  }
};
}  // namespace

// Copies in two passes. The first clones the subtree and records which copy stands for which
// original; the second lets the clones visit their references, which may point to objects cloned
// later than themselves. Destroyed components and children are left out.
GameObject& Engine::Instantiate(const GameObject& original, Vector3 position) {
  BeginBuild();
  MapVisitor visitor;
  std::vector<Component*> copies;
  std::function<GameObject&(const GameObject&, GameObject*)> copy = [&](const GameObject& src,
                                                                        GameObject* parent) -> GameObject& {
    GameObject& dst = CreateGameObject(src.name, parent);
    dst.tag = src.tag;
    dst.layer = src.layer;
    dst.activeSelf_ = src.activeSelf_;
    // activeSelf_ was written directly, so the derived flag is worked out again here, against the
    // copy's own parent rather than the original's.
    dst.RefreshActiveInHierarchy();
    dst.transform().localPosition = src.transform().localPosition;
    dst.transform().localScale = src.transform().localScale;
    visitor.map[const_cast<GameObject*>(&src)] = &dst;
    for (auto& c : src.components_) {
      if (c->destroyed_) continue;
      std::unique_ptr<Component> clone = c->Clone();
      visitor.map[c.get()] = clone.get();
      copies.push_back(clone.get());
      dst.AttachComponent(std::move(clone));
    }
    for (GameObject* child : src.transform().children())
      if (!child->destroyed_) copy(*child, &dst);
    return dst;
  };
  GameObject& root = copy(original, nullptr);
  for (Component* c : copies) c->VisitRefs(visitor);
  root.transform().SetPosition(position);
  EndBuild();
  return root;
}

void Engine::Destroy(GameObject& go) {
  if (go.destroyed_) return;
  NoteHierarchyChanged();
  // Each object of the subtree is queued, so one moved out from under its dying parent
  // before the frame ends is still freed. One freed with its parent first is then skipped.
  std::function<void(GameObject&)> mark = [&](GameObject& g) {
    // Set before TickingChanged, which reads the owner's flag: from here on the components stop
    // ticking and finds skip the object, though its memory lasts until ProcessDestroys.
    g.destroyed_ = true;
    for (auto& c : g.components_) TickingChanged(*c);
    pendingDestroy_.emplace_back(g);
    for (GameObject* child : g.transform().children())
      if (!child->destroyed_) mark(*child);
  };
  mark(go);
}

void Engine::Destroy(Component& c) {
  if (c.destroyed_) return;
  NoteHierarchyChanged();
  c.destroyed_ = true;
  TickingChanged(c);
  pendingComponentDestroy_.emplace_back(c);
}

void Engine::MakePersistent(GameObject& go) {
  // DoSceneLoad looks for persistent_ on root objects alone, so marking a child would not keep it.
  GameObject* root = &go;
  while (root->transform().parent()) root = root->transform().parent();
  root->persistent_ = true;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->built_ && go->tag == tag && go->activeInHierarchy()) return go.get();
  return nullptr;
}

GameObject* Engine::Find(const std::string& name) const {
  for (auto& go : objects_)
    if (!go->destroyed_ && go->built_ && go->name == name && go->activeInHierarchy()) return go.get();
  return nullptr;
}

void Engine::Register(Component* c, std::optional<std::uint64_t> sequence) {
  NoteHierarchyChanged();
  // A given sequence places the component among the existing ones and leaves the counter alone.
  // Either way components_ has to stay sorted, since Unregister finds entries by binary search.
  if (sequence) {
    c->sequence_ = *sequence;
    components_.insert(std::upper_bound(components_.begin(), components_.end(), *sequence, BeforeSequence), c);
  } else {
    c->sequence_ = nextSequence_;
    nextSequence_ += kSequenceStep;
    components_.push_back(c);
  }
  index_.Add(c);
}

// Has to run while the component is still whole and has the sequence_ it was registered with: the
// lists are searched by that number, and the index looks up its class.
void Engine::Unregister(Component* c) {
  NoteHierarchyChanged();
  auto it = std::lower_bound(components_.begin(), components_.end(), c->sequence_, BySequence);
  if (it != components_.end() && *it == c) components_.erase(it);
  Unlist(updateList_, *c);
  Unlist(fixedUpdateList_, *c);
  index_.Remove(c);
  pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
}

void Engine::WakeObject(GameObject& go) {
  // Components and children are both walked as copies, because a hook may add to the originals.
  // The state is tested again before each component, so an Awake that deactivates or destroys the
  // object stops the rest from waking.
  std::vector<Component*> comps;
  for (auto& c : go.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (go.destroyed_ || !go.activeInHierarchy()) return;
    if (!c->destroyed_) WakeComponent(*c);
  }
  auto kids = go.transform().children();
  for (GameObject* child : kids)
    if (child->built_ && !child->destroyed_ && child->activeInHierarchy()) WakeObject(*child);
}

void Engine::WakeComponent(Component& c) {
  if (!c.awoken_) {
    // The flags here are set before their hooks, so a hook that leads back to this method does not
    // run a second time. A disabled component still gets Awake; OnEnable and the queueing for
    // Start wait until it is enabled.
    c.awoken_ = true;
    c.Awake();
  }
  // Awake itself may have destroyed the component or switched its object off.
  if (c.destroyed_ || c.owner_->destroyed_ || !c.owner_->activeInHierarchy()) return;
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_) pendingStart_.push_back(&c);
  }
}

// ---------------- scenes ----------------

void Engine::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  scenes_[buildIndex] = Scene{std::move(name), std::move(builder)};
}

void Engine::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) throw std::out_of_range("no scene registered at build index " + std::to_string(buildIndex));
  // A later request before the load replaces this one. The input gate is closed by the first
  // request and held until DoSceneLoad releases it.
  pendingScene_ = buildIndex;
  if (!pendingSceneQuiet_.IsHolding()) pendingSceneQuiet_ = input_.gate().Close();
}

void Engine::LoadSceneNow(int buildIndex) {
  if (!HasScene(buildIndex)) throw std::out_of_range("no scene registered at build index " + std::to_string(buildIndex));
  // Inside a frame, a destroy pass or a build, callers up the stack still hold pointers to the old
  // scene's objects, so the load is put off to the end of a step.
  if (stepping_ || destroying_ || buildDepth_ > 0) {
    LoadScene(buildIndex);
    return;
  }
  DoSceneLoad(buildIndex);
}

void Engine::DoSceneLoad(int buildIndex) {
  // Cleared first, so that a LoadScene called by a destroy hook or by the builder below stays
  // pending for the end of a later step.
  pendingScene_ = -1;
  pendingSceneQuiet_.Release();
  std::vector<GameObject*> doomed;
  for (auto& go : objects_)
    if (!go->transform().parent() && !go->persistent_) doomed.push_back(go.get());
  for (GameObject* go : doomed) Destroy(*go);
  // While this is set, CreateGameObject destroys new parentless objects at once, and the loop in
  // ProcessDestroys frees them in the same pass.
  unloadingScene_ = true;
  ProcessDestroys();
  unloadingScene_ = false;
  activeScene_ = buildIndex;
  BeginBuild();
  scenes_.at(buildIndex).builder(*this);
  EndBuild();
}

// ---------------- the frame ----------------

bool Engine::Ticks(const Component& c) {
  return c.started_ && c.enabled_ && !c.resting_ && !c.destroyed_ && !c.owner_->destroyed_ &&
         c.owner_->activeInHierarchy_;
}

bool Engine::BySequence(const Component* c, std::uint64_t seq) { return c->sequence_ < seq; }
bool Engine::BeforeSequence(std::uint64_t seq, const Component* c) { return seq < c->sequence_; }

// Must be called after a change to any flag that Ticks reads: the tick passes look at the cached
// ticking_ and do not work it out again.
void Engine::TickingChanged(Component& c) {
  c.ticking_ = Ticks(c);
  TickingChanged(updateList_, c);
  TickingChanged(fixedUpdateList_, c);
}

void Engine::TickingChanged(TickList& list, Component& c) {
  if (!(c.*list.hasHook)) return;
  bool& listed = c.*list.listed;
  if (!c.ticking_) {
    // The entry stays in place, so a component that stops during a pass shifts nothing. stale is a
    // rough count: stopping, resuming and stopping again adds two for one entry, and Compact sets
    // it back to zero.
    if (listed) ++list.stale;
    return;
  }
  if (listed) return;
  auto at = std::upper_bound(list.members.begin(), list.members.end(), c.sequence_, BeforeEntry);
  list.members.insert(at, TickEntry{c.sequence_, &c});
  listed = true;
  // Tells a pass in progress that positions have moved.
  ++list.version;
}

void Engine::Unlist(TickList& list, Component& c) {
  bool& listed = c.*list.listed;
  if (!listed) return;
  auto at = std::lower_bound(list.members.begin(), list.members.end(), c.sequence_, EntryBefore);
  // Erasing does not raise version, so a running pass would not notice the shift; this has to stay
  // outside ForEachLiveComponent.
  if (at != list.members.end() && at->component == &c) list.members.erase(at);
  listed = false;
}

void Engine::Compact(TickList& list) {
  std::erase_if(list.members, [&](const TickEntry& e) {
    if (e.component->ticking_) return false;
    // Without this, a component that ticks again later would be taken for listed and would not be
    // inserted.
    e.component->*list.listed = false;
    return true;
  });
  list.stale = 0;
}

// Visits, in registration order, each component of the list that was registered when the
// pass began and is live when its turn comes, as a walk over every component would: a tick
// may enable a later component (it runs this pass) or disable or destroy one (it is skipped).
template <class F>
void Engine::ForEachLiveComponent(TickList& list, F&& f) {
  // Spreads the cost of sweeping: with 10 entries, 5 stale ones are stepped over and a sixth
  // triggers the sweep. It is done before the walk starts, since it moves entries.
  if (list.stale > list.members.size() / 2) Compact(list);
  // A component registered during the pass without a given sequence gets a number from here
  // upward. The list is sorted, so the first such entry ends the walk.
  const std::uint64_t end = nextSequence_;
  std::size_t i = 0;
  while (i < list.members.size()) {
    const auto [seq, c] = list.members[i];
    if (seq >= end) break;
    // The components lie apart in memory and a tick is short, so each read of the next
    // one's flags would wait on memory: ask for it while this one ticks.
    if (i + 1 < list.members.size()) __builtin_prefetch(list.members[i + 1].component);
    // Nothing is freed during a pass, so every entry is still allocated.
    if (c->ticking_) {
      const std::uint64_t version = list.version;
      f(*c);
      if (version != list.version) {  // an insertion moved the entries: find our place again
        // The search lands on the first entry after seq, so the component that just ran is not run
        // again. For example, if 15 is inserted while 20 runs in 10, 20, 30, the list becomes 10,
        // 15, 20, 30 and i moves to 3, the entry for 30.
        i = static_cast<std::size_t>(
            std::upper_bound(list.members.begin(), list.members.end(), seq, BeforeEntry) - list.members.begin());
        continue;
      }
    }
    ++i;
  }
}

void Engine::StartPending() {
  while (!pendingStart_.empty()) {
    // Moved out because a Start may queue more components; those form the next batch of the same
    // call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      // A component that is disabled when its turn comes leaves the queue, and WakeComponent can
      // queue it again. A second entry for one already started is dropped here.
      if (c->started_ || c->destroyed_ || c->owner_->destroyed_ || !c->isActiveAndEnabled()) continue;
      // Set before TickingChanged, because Ticks is false for a component that has not started.
      c->started_ = true;
      TickingChanged(*c);
      c->Start();
    }
  }
}

void Engine::Refill(HookPass& pass) {
  // AddSystem and RemoveSystem raise systemsVersion_, so a differing number shows that this cached
  // list is out of date.
  pass.version = systemsVersion_;
  pass.members.clear();
  for (const SystemEntry& e : systems_)
    if (e.hooks & pass.hook) pass.members.push_back(e.system);
}

void Engine::Step(float dt) {
  // Makes LoadSceneNow defer to the end of this step while hooks are running.
  stepping_ = true;
  time_.frameCount += 1;
  time_.deltaTime = dt;
  time_.unscaledDeltaTime = dt;
  time_.time += dt;

  RunPendingStarts();

  fixedAccumulator_ += dt;
  int steps = 0;
  // With a fixedDeltaTime of 0.02 and a dt of 0.05, two fixed steps run and 0.01 is carried to the
  // next frame. The tolerance can leave the accumulator very slightly below zero, which the next
  // dt makes up.
  while (fixedAccumulator_ + kTimeEpsilon >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
    time_.inFixedStep = true;
    time_.fixedTime += time_.fixedDeltaTime;
    ForEachLiveComponent(fixedUpdateList_, [](Component& c) { c.FixedUpdate(); });
    for (FrameSystem* s : SystemsWith(fixedStepPass_)) s->FixedStep(*this, time_.fixedDeltaTime);
    time_.inFixedStep = false;
    // A component created in one fixed step is started here and can take part in the next one of
    // the same frame.
    RunPendingStarts();
  }
  // After a dt of 1 second with steps of 0.02, eight steps cover 0.16 and the remaining time is
  // dropped, so fixedTime then lags behind time.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;  // never spiral behind

  RunPendingStarts();
  for (FrameSystem* s : SystemsWith(beforeUpdatePass_)) s->BeforeUpdate(*this);
  RunPendingStarts();
  ForEachLiveComponent(updateList_, [](Component& c) { c.Update(); });
  ResumeTasks();
  // Both lists as the first of the two passes began.
  const std::vector<FrameSystem*>& beforeLate = SystemsWith(beforeLateFramePass_);
  const std::vector<FrameSystem*>& late = SystemsWith(lateFramePass_);
  for (FrameSystem* s : beforeLate) s->BeforeLateFrame(*this);
  for (FrameSystem* s : late) s->LateFrame(*this);
  stepping_ = false;
  // Destroys come before the scene check, so a load requested by an OnDisable or OnDestroy hook is
  // still carried out at the end of this step.
  if (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) ProcessDestroys();
  if (pendingScene_ >= 0) DoSceneLoad(pendingScene_);
}

void Engine::SendApplicationPause(bool paused) {
  if (InputObserver* o = input_.Observer()) o->OnAppPause(paused);
  // A copy, since a hook may register components and so move the entries of components_.
  std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

void Engine::SendApplicationFocus(bool focused) {
  if (InputObserver* o = input_.Observer()) o->OnAppFocus(focused);
  std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void Engine::SendApplicationQuit() {
  std::vector<Component*> snapshot = components_;
  for (Component* c : snapshot)
    if (c->awoken_ && c->isActiveAndEnabled()) c->OnApplicationQuit();
}

void Engine::AddSystem(FrameSystem* system, unsigned hooks) {
  systems_.push_back(SystemEntry{system, hooks});
  ++systemsVersion_;
}

void Engine::RemoveSystem(FrameSystem* system) {
  std::erase_if(systems_, [system](const SystemEntry& e) { return e.system == system; });
  ++systemsVersion_;
}

// ---------------- destroys ----------------

// Runs the destroyed components' and objects' last hooks, then frees them. The hooks may
// destroy more (queued for the next round of the loop), add components or create children;
// nothing is freed while a hook runs, and every list walked here is a copy.
void Engine::ProcessDestroys() {
  if (destroying_) return;  // a hook reached a load; the running pass finishes the work
  destroying_ = true;
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queue is taken whole, so what the hooks destroy goes into a fresh queue that the outer
    // loop picks up.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (const Ref<Component>& ref : comps) {
      Component* c = ref.get();
      if (!c) continue;  // freed with its object
      // The hooks run while the component is still registered and owned. Its tasks and list
      // entries go next, and the erase below frees it, after which c must not be used.
      NotifyGone(*c);
      StopTasks(*c);
      Unregister(c);
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    auto gos = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const Ref<GameObject>& ref : gos)
      if (GameObject* go = ref.get()) DestroyNow(*go);
  }
  destroying_ = false;
}

// OnDisable and OnDestroy, each at most once. Returns whether either ran.
bool Engine::NotifyGone(Component& c) {
  bool ran = false;
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
    ran = true;
  }
  // A component that never woke gets no OnDestroy.
  if (c.awoken_ && !c.destroyCalled_) {
    c.destroyCalled_ = true;
    c.OnDestroy();
    ran = true;
  }
  return ran;
}

void Engine::DestroyNow(GameObject& go) {
  std::vector<GameObject*> subtree;
  std::function<void(GameObject&)> collect = [&](GameObject& g) {
    subtree.push_back(&g);
    for (GameObject* child : g.transform().children()) collect(*child);
  };
  auto componentsOf = [](const GameObject& g) {
    std::vector<Component*> out;
    for (auto& c : g.components_) out.push_back(c.get());
    return out;
  };
  // Every OnDisable of the subtree, then every OnDestroy. A hook may move an object under
  // the dying one (it dies with it), so the subtree is walked again until no hook runs.
  for (bool ran = true; ran;) {
    ran = false;
    subtree.clear();
    collect(go);
    for (GameObject* g : subtree)
      for (Component* c : componentsOf(*g))
        if (c->enabledCalled_) {
          c->enabledCalled_ = false;
          c->OnDisable();
          ran = true;
        }
    for (GameObject* g : subtree)
      for (Component* c : componentsOf(*g)) ran |= NotifyGone(*c);  // OnDestroy, once
  }
  // The last walk ran no hook, so subtree is now complete and nothing has moved in or out since it
  // was collected.
  for (GameObject* g : subtree) {
    for (const SystemEntry& e : systems_) e.system->ObjectDestroyed(*this, *g);
    StopTasksOf(*g);
    for (auto& c : g->components_) Unregister(c.get());
  }
  // Just the top object needs unlinking from its parent; the links below it die with the subtree.
  if (GameObject* parent = go.transform().parent()) {
    auto& siblings = parent->transform().children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &go), siblings.end());
  }
  std::unordered_set<GameObject*> dead(subtree.begin(), subtree.end());
  // An object destroyed during an open build would otherwise leave a dangling pointer for EndBuild
  // to wake.
  for (auto& q : buildQueue_)
    if (dead.count(q)) q = nullptr;
  std::erase(buildQueue_, nullptr);
  // Frees the subtree. Refs to its other members still waiting in ProcessDestroys then give null
  // and are skipped.
  std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) { return dead.count(p.get()) != 0; });
}

// ---------------- timed sequences ----------------

void Engine::StartTask(Component& owner, Task task) {
  if (task.Done() || !owner.owner_ || !owner.owner_->activeInHierarchy() || owner.IsDestroyed()) return;
  Task::Handle h = task.handle();
  // Stored before it runs, so a first step that stops its owner's tasks finds this one too. The
  // handle is copied beforehand because a task started inside that step may move the entries of
  // tasks_. Recording the frame keeps ResumeTasks from running it twice in one frame.
  tasks_.push_back(RunningTask{&owner, owner.LifeToken(), std::move(task), time_.frameCount});
  h.resume();  // the first step runs at once; the next one on a later frame
}

// Clears the owner instead of erasing, because a task may be stopping itself and its coroutine
// must not be destroyed while it runs.
void Engine::StopTasks(const Component& owner) {
  for (auto& t : tasks_)
    if (t.owner == &owner) t.owner = nullptr;  // cancelled; swept after it next suspends
}

void Engine::StopTasksOf(const GameObject& go) {
  // The life token is checked before the owner is read, as the pointer may outlast the component.
  for (auto& t : tasks_)
    if (t.owner && !t.ownerLife.expired() && t.owner->owner_ == &go) t.owner = nullptr;
}

void Engine::ResumeTasks() {
  // Tasks started during the loop lie beyond n and wait for a later frame. Entries are reached by
  // index, since such a start may reallocate the vector.
  const std::size_t n = tasks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* owner = tasks_[i].owner;
    if (!owner || tasks_[i].ownerLife.expired()) {
      tasks_[i].owner = nullptr;
      continue;
    }
    // An inactive object ends its tasks for good; they do not continue when it is activated again.
    // Disabling just the component does not stop them.
    if (owner->destroyed_ || owner->owner_->destroyed_ || !owner->owner_->activeInHierarchy()) {
      tasks_[i].owner = nullptr;
      continue;
    }
    Task::Handle h = tasks_[i].task.handle();
    if (h.done() || tasks_[i].lastRunFrame == time_.frameCount) continue;
    auto& p = h.promise();
    // A timed wait is over once time is within kTimeEpsilon of wakeTime; other waits end on the
    // next frame.
    if (p.wake == Task::promise_type::Wake::AtTime && time_.time + kTimeEpsilon < p.wakeTime) continue;
    tasks_[i].lastRunFrame = time_.frameCount;
    h.resume();
  }
  // Swept after the loop, when none of the tasks it resumed is still running and no index is in
  // use.
  std::erase_if(tasks_, [](const RunningTask& t) { return !t.owner || t.ownerLife.expired() || t.task.Done(); });
}

}  // namespace engine
