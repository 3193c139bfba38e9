#pragma once
#include <cassert>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/ComponentIndex.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Task.h"

namespace engine {

// An object template: a function that fills in a new scene object (and may add children).
using Prefab = std::function<void(GameObject& root)>;
// A scene builder: places the scene's objects.
using SceneBuilder = std::function<void(Engine&)>;

// Hooks that the physics, drawing and sound systems plug into the frame.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void FixedStep(Engine&, float /*dt*/) {}  // after the components' physics ticks
  // Once per frame, after the physics ticks and before the components' frame ticks: the
  // interface event system and pointer presses on colliders, so that game code in Update
  // sees this frame's pointer state.
  virtual void BeforeUpdate(Engine&) {}
  // Once per frame, after sequences resumed and before any system's LateFrame: interface
  // layout, so that drawing sees what this frame's ticks changed.
  virtual void BeforeLateFrame(Engine&) {}
  virtual void LateFrame(Engine&) {}                // after sequences resumed: drawing
  virtual void ObjectDestroyed(Engine&, GameObject&) {}
};

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  double time = 0;
  double fixedTime = 0;
  std::int64_t frameCount = 0;
  bool inFixedStep = false;
};

// The world: owns every scene object, runs the frame in a fixed order, loads scenes.
// One engine is current at a time; the static helpers (Time, Find...) read it.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Inline: game time and the find helpers ask for it many times a frame.
  static Engine& Current() {
    assert(current_ && "no engine is current");
    return *current_;
  }
  static bool HasCurrent() { return current_ != nullptr; }

  // --- objects ---
  GameObject& CreateGameObject(const std::string& name, GameObject* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Vector3 position, GameObject* parent = nullptr);
  // Copies a live object and its children; references inside the copy point into the copy.
  GameObject& Instantiate(const GameObject& original, Vector3 position);
  void Destroy(GameObject& go);
  void Destroy(Component& c);
  void MakePersistent(GameObject& go);
  // While building (templates, scenes), created objects wake only when the build ends.
  void BeginBuild();
  void EndBuild();

  // --- find helpers: only active objects, not destroyed ---
  template <class T>
  T* FindFirstObjectOfType() const {
    for (Component* c : index_.Of<T>())
      if (!c->destroyed_ && !c->owner_->destroyed_ && c->owner_->activeInHierarchy())
        if (auto p = detail::As<T>(c)) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : index_.Of<T>())
      if (!c->destroyed_ && !c->owner_->destroyed_ && c->owner_->activeInHierarchy())
        if (auto p = detail::As<T>(c)) out.push_back(p);
    return out;
  }
  // The same, answered again only after the hierarchy changed (what it depends on): for a
  // lookup made many times a frame, such as the current event system.
  template <class T>
  T* FindFirstObjectOfTypeCached() const {
    struct Answer {
      std::uint64_t engine = 0, revision = 0;
      T* found = nullptr;
    };
    thread_local Answer answer;
    if (answer.engine != serial_ || answer.revision != hierarchyRevision_)
      answer = Answer{serial_, hierarchyRevision_, FindFirstObjectOfType<T>()};
    return answer.found;
  }
  // FindObjectsOfType, answered again only after the hierarchy changed: for a list asked for
  // many times a frame (the cameras). The list is valid until the next change.
  template <class T>
  const std::vector<T*>& FindObjectsOfTypeCached() const {
    struct Answer {
      std::uint64_t engine = 0, revision = 0;
      std::vector<T*> found;
    };
    thread_local Answer answer;
    if (answer.engine != serial_ || answer.revision != hierarchyRevision_) {
      answer.engine = serial_;
      answer.revision = hierarchyRevision_;
      answer.found = FindObjectsOfType<T>();
    }
    return answer.found;
  }
  // The same, enabled components only. A disabled one is passed over before the cast, so a
  // roster of stored cats with their sprites off costs a flag read each.
  template <class T>
  std::vector<T*> FindEnabledObjectsOfType() const {
    std::vector<T*> out;
    for (Component* c : index_.Of<T>())
      if (c->enabled_ && !c->destroyed_ && !c->owner_->destroyed_ && c->owner_->activeInHierarchy())
        if (auto p = detail::As<T>(c)) out.push_back(p);
    return out;
  }
  // Every registered component that is a T, active or not, destroyed or not, without a copy:
  // for a pass that checks the flags itself and must not allocate every frame.
  template <class T>
  const std::vector<Component*>& RegisteredOfType() const {
    return index_.Of<T>();
  }
  // Bumped whenever what is active or enabled may have changed, or which objects, components
  // and parents there are: a cache of anything worked out from the tree is stale once it moves.
  std::uint64_t hierarchyRevision() const { return hierarchyRevision_; }
  void NoteHierarchyChanged() { ++hierarchyRevision_; }
  GameObject* FindWithTag(const std::string& tag) const;
  GameObject* Find(const std::string& name) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // --- scenes ---
  void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
  // Deferred to the end of the frame. From the call until the load, the input gate is
  // closed: the scene being left takes no more input.
  void LoadScene(int buildIndex);
  // For start-up and tests, outside a frame. Called while a frame, a build or a destroy pass
  // runs, it is deferred like LoadScene: those are walking the objects a load frees.
  void LoadSceneNow(int buildIndex);
  int ActiveSceneBuildIndex() const { return activeScene_; }

  // --- the frame ---
  // Runs one frame of `dt` seconds in the documented order: input, physics ticks,
  // scene starts and frame ticks, sequences, drawing, destroys and scene loads.
  void Step(float dt);
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  Input& input() { return input_; }
  // The frame calls only the hooks that `system`'s class overrides (every hook when it is
  // passed as a plain FrameSystem).
  template <class T>
  void AddSystem(T* system) {
    AddSystem(system, HooksOf<T>());
  }
  void RemoveSystem(FrameSystem* system);
  // A system the engine owns (the physics world, the interface system): added like
  // AddSystem and destroyed with the engine, after its objects.
  template <class T>
  T& AdoptSystem(std::unique_ptr<T> system) {
    T& ref = *system;
    AddSystem(system.get());
    ownedSystems_.push_back(std::move(system));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    for (auto& s : ownedSystems_)
      if (auto p = dynamic_cast<T*>(s.get())) return p;
    return nullptr;
  }

  // --- timed sequences ---
  void StartTask(Component& owner, Task task);
  void StopTasks(const Component& owner);
  void StopTasksOf(const GameObject& go);
  std::size_t RunningTaskCount() const { return tasks_.size(); }

 private:
  friend class Component;
  friend class GameObject;
  // Gives `c` its sequence (the next one, or `sequence` for a component placed beside
  // another) and lists it.
  void Register(Component* c, std::optional<std::uint64_t> sequence = std::nullopt);
  void Unregister(Component* c);
  void WakeObject(GameObject& go);
  void WakeComponent(Component& c);
  // Most frames start nothing: the check is all they pay.
  void RunPendingStarts() {
    if (!pendingStart_.empty()) StartPending();
  }
  void StartPending();
  void ResumeTasks();
  void ProcessDestroys();
  void DestroyNow(GameObject& go);
  bool NotifyGone(Component& c);
  void DoSceneLoad(int buildIndex);
  // The components a frame tick may call, in registration order: started, enabled, not
  // resting, not destroyed, on an active object that is not destroyed, of a class that
  // overrides the tick. Stored cats hold many disabled and resting components, so the ticks
  // walk these rather than every component. An entry that stopped ticking stays until the
  // list is compacted between passes; a pass checks each entry's `ticking_` anyway. Each
  // entry holds its component's sequence, so the walk reads a component only when it ticks.
  struct TickEntry {
    std::uint64_t sequence;
    Component* component;
  };
  struct TickList {
    bool Component::*hasHook;
    bool Component::*listed;
    std::vector<TickEntry> members;
    std::size_t stale = 0;      // entries that may no longer tick
    std::uint64_t version = 0;  // bumped on every insertion
  };
  template <class F>
  void ForEachLiveComponent(TickList& list, F&& f);
  static bool Ticks(const Component& c);
  // Works out `c.ticking_` again and lists or unlists it: called by everything that changes
  // what Ticks reads, the owner's active and destroyed flags included.
  void TickingChanged(Component& c);
  static void TickingChanged(TickList& list, Component& c);
  static void Unlist(TickList& list, Component& c);
  static void Compact(TickList& list);
  static bool BySequence(const Component* c, std::uint64_t seq);
  static bool BeforeSequence(std::uint64_t seq, const Component* c);
  static bool EntryBefore(const TickEntry& e, std::uint64_t seq) { return e.sequence < seq; }
  static bool BeforeEntry(std::uint64_t seq, const TickEntry& e) { return seq < e.sequence; }

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // every component, in creation order
  mutable ComponentIndex index_;        // the same, by the types the find helpers ask for
  // Sequences go up in steps of kSequenceStep, which leaves room for the components that
  // GameObject::AddComponentBeside places before and after another.
  static constexpr std::uint64_t kSequenceStep = 2 * GameObject::kMaxPlacedOffset + 2;
  std::uint64_t nextSequence_ = kSequenceStep;
  std::uint64_t hierarchyRevision_ = 0;
  std::uint64_t serial_ = 0;  // tells engines apart, even one made where another was
  TickList updateList_{&Component::hasUpdate_, &Component::inUpdateList_, {}};
  TickList fixedUpdateList_{&Component::hasFixedUpdate_, &Component::inFixedUpdateList_, {}};
  std::vector<Component*> pendingStart_;
  // Held weakly: an entry may be freed with an object destroyed before it in the same pass.
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  bool stepping_ = false;        // inside Step
  bool destroying_ = false;      // inside ProcessDestroys
  bool unloadingScene_ = false;  // a scene load is destroying the old scene's objects
  std::vector<GameObject*> buildQueue_;
  int buildDepth_ = 0;

  struct Scene {
    std::string name;
    SceneBuilder builder;
  };
  std::map<int, Scene> scenes_;
  int activeScene_ = -1;
  int pendingScene_ = -1;
  InputGate::Hold pendingSceneQuiet_;  // keeps the input shut while pendingScene_ waits

  struct RunningTask {
    Component* owner;
    std::weak_ptr<char> ownerLife;
    Task task;
    std::int64_t lastRunFrame;  // a sequence never runs twice in one frame
  };
  std::vector<RunningTask> tasks_;

  TimeState time_;
  double fixedAccumulator_ = 0;
  Input input_;
  // The frame hooks of FrameSystem, as bits: which ones a system's class overrides.
  enum SystemHook : unsigned {
    kFixedStepHook = 1,
    kBeforeUpdateHook = 2,
    kBeforeLateFrameHook = 4,
    kLateFrameHook = 8,
  };
  template <class T>
  static constexpr unsigned HooksOf() {
    static_assert(std::is_base_of_v<FrameSystem, T>);
    if constexpr (std::is_same_v<T, FrameSystem>) {
      return kFixedStepHook | kBeforeUpdateHook | kBeforeLateFrameHook | kLateFrameHook;
    } else {
      // A hook T leaves to FrameSystem is named through FrameSystem's member pointer type.
      unsigned hooks = 0;
      if (!std::is_same_v<decltype(&T::FixedStep), void (FrameSystem::*)(Engine&, float)>) hooks |= kFixedStepHook;
      if (!std::is_same_v<decltype(&T::BeforeUpdate), void (FrameSystem::*)(Engine&)>) hooks |= kBeforeUpdateHook;
      if (!std::is_same_v<decltype(&T::BeforeLateFrame), void (FrameSystem::*)(Engine&)>) hooks |= kBeforeLateFrameHook;
      if (!std::is_same_v<decltype(&T::LateFrame), void (FrameSystem::*)(Engine&)>) hooks |= kLateFrameHook;
      return hooks;
    }
  }
  void AddSystem(FrameSystem* system, unsigned hooks);
  struct SystemEntry {
    FrameSystem* system;
    unsigned hooks;
  };
  std::vector<SystemEntry> systems_;
  std::uint64_t systemsVersion_ = 0;  // bumped whenever a system is added or removed
  // The systems with one hook, as a pass over them began: a system may add or remove one
  // meanwhile. Taken again only after the systems changed, so a frame neither copies nor
  // calls the hooks nobody overrides.
  struct HookPass {
    unsigned hook;
    std::vector<FrameSystem*> members;
    std::uint64_t version = ~std::uint64_t{0};
  };
  const std::vector<FrameSystem*>& SystemsWith(HookPass& pass) {
    if (pass.version != systemsVersion_) Refill(pass);
    return pass.members;
  }
  void Refill(HookPass& pass);
  HookPass fixedStepPass_{kFixedStepHook, {}};
  HookPass beforeUpdatePass_{kBeforeUpdateHook, {}};
  HookPass beforeLateFramePass_{kBeforeLateFrameHook, {}};
  HookPass lateFramePass_{kLateFrameHook, {}};
  std::vector<std::unique_ptr<FrameSystem>> ownedSystems_;
  Engine* previous_ = nullptr;
  static inline thread_local Engine* current_ = nullptr;
};

// Game-time helpers that read the current engine.
struct Time {
  static float deltaTime() { return Engine::Current().time().inFixedStep ? Engine::Current().time().fixedDeltaTime : Engine::Current().time().deltaTime; }
  static float fixedDeltaTime() { return Engine::Current().time().fixedDeltaTime; }
  static double time() { return Engine::Current().time().time; }
  static std::int64_t frameCount() { return Engine::Current().time().frameCount; }
};

// Convenience wrappers over the current engine, for game code.
template <class T>
T* FindFirstObjectOfType() {
  return Engine::Current().FindFirstObjectOfType<T>();
}
inline GameObject* FindWithTag(const std::string& tag) { return Engine::Current().FindWithTag(tag); }
inline void Destroy(GameObject& go) { Engine::Current().Destroy(go); }

}  // namespace engine
