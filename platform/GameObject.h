#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class RefVisitor;

// A behaviour attached to a scene object. The engine calls the lifecycle hooks; game
// components override the ones they need.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o)
      : Object(o),
        enabled_(o.enabled_),
        resting_(o.resting_),
        hasUpdate_(o.hasUpdate_),
        hasFixedUpdate_(o.hasFixedUpdate_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // Lifecycle, in the order the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnMouseDown() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Copying a live object clones each component; references into the copied hierarchy
  // are then remapped through VisitRefs.
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void VisitRefs(RefVisitor&) {}

  GameObject& gameObject() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy, neither of them destroyed.
  bool isActiveAndEnabled() const;
  // A resting component is left out of the frame and physics ticks (Update, FixedUpdate)
  // and nothing else: it stays enabled, keeps its event handlers, sequences and hooks, and
  // gets no OnDisable/OnEnable. For a component whose tick would return at once for a long
  // while, such as a stored cat's, so that thousands of them cost the frame nothing.
  bool resting() const { return resting_; }
  void SetResting(bool resting);
  // Destroyed, or on a destroyed object: true from the Destroy call on, while the memory
  // lives on to the end of the frame.
  bool IsDestroyed() const;
  // The component's place in the engine's registration order.
  std::uint64_t Sequence() const { return sequence_; }

  // Timed sequences. The first step runs at once; the sequence stops with the object.
  void StartCoroutine(Task task);
  void StopAllCoroutines();

 private:
  friend class Engine;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool resting_ = false;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyCalled_ = false;  // OnDestroy ran
  // Whether the concrete class overrides the frame ticks: the engine calls only those.
  bool hasUpdate_ = true;
  bool hasFixedUpdate_ = true;
  std::uint64_t sequence_ = 0;  // registration order in the engine
  bool ticking_ = false;        // what Engine::Ticks last answered for it
  bool inUpdateList_ = false;   // held in the engine's lists of ticking components
  bool inFixedUpdateList_ = false;
};

// CRTP helper that gives a component its Clone().
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

namespace detail {

// Whether a component is a T (a class or an interface). A dynamic_cast answers that by
// walking the component's class tree comparing type names, which adds up when the interface
// asks it of every component of every object each frame. The answer depends only on the
// component's class, so it is worked out once per class and looked up after. The table is
// per thread and plain data (nothing to destroy, so it stays usable while statics are torn
// down); a T asked of more classes than it holds answers the rest by dynamic_cast.
template <class T>
bool IsA(const Component& c) {
  struct Answer {
    const std::type_info* cls;
    bool is;
  };
  thread_local std::array<Answer, 64> known{};
  thread_local std::size_t count = 0;
  const std::type_info* cls = &typeid(c);
  for (std::size_t i = 0; i < count; ++i)
    if (known[i].cls == cls) return known[i].is;
  bool is = dynamic_cast<const T*>(&c) != nullptr;
  if (count < known.size()) known[count++] = Answer{cls, is};
  return is;
}

// The component as a T, or null: what dynamic_cast<T*> gives, through the per-class answer.
// A class derived from Component is reached by a plain downcast once the class is known.
template <class T>
T* As(Component* c) {
  if (!IsA<T>(*c)) return nullptr;
  if constexpr (requires(Component* p) { static_cast<T*>(p); })
    return static_cast<T*>(c);
  else
    return dynamic_cast<T*>(c);
}

}  // namespace detail

class Transform {
 public:
  Vector3 localPosition;
  Vector3 localScale{1, 1, 1};

  // A root object's are its local ones, answered without a call: most objects are roots.
  Vector3 position() const { return parent_ ? PositionUnderParent() : localPosition; }
  void SetPosition(Vector3 world);
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent, bool keepWorldPosition = true);
  Vector3 lossyScale() const { return parent_ ? LossyScaleUnderParent() : localScale; }
  // Whether this object is `root` or lies anywhere under it.
  bool IsWithin(const GameObject& root) const;

 private:
  friend class GameObject;
  friend class Engine;
  Vector3 PositionUnderParent() const;
  Vector3 LossyScaleUnderParent() const;
  GameObject* self_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
};

// An entity of a scene: a name, a tag, a layer, an active flag, a transform and components.
class GameObject : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  explicit GameObject(Engine& engine, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Engine& engine() const { return *engine_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool IsPersistent() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = MakeComponent<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c));
    return ref;
  }
  // Adds a component that takes its place in the engine's order beside `anchor`, one of this
  // object's components: `offset` before it (< 0) or after it (> 0), as though it had been
  // added then, so it wakes, ticks and is found in the order it would have been. For parts
  // made long after their object (a stored cat's, made when it first roams). Each offset is
  // used once per anchor and lies within kMaxPlacedOffset of 0.
  static constexpr int kMaxPlacedOffset = 7;
  template <class T, class... Args>
  T& AddComponentBeside(const Component& anchor, int offset, Args&&... args) {
    auto c = MakeComponent<T>(std::forward<Args>(args)...);
    T& ref = *c;
    AttachComponent(std::move(c), PlacedSequence(anchor, offset));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto p = detail::As<T>(c.get())) return p;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto p = GetComponent<T>()) return p;
    for (auto* child : transform_.children())
      if (auto p = child->GetComponentInChildren<T>(includeInactive)) return p;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  template <class T, class... Args>
  static std::unique_ptr<T> MakeComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    // A tick that T leaves to Component is named through Component's member pointer type.
    c->hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    c->hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
    return c;
  }
  // Without a sequence, the component comes after every other one.
  void AttachComponent(std::unique_ptr<Component> c, std::optional<std::uint64_t> sequence = std::nullopt);
  static std::uint64_t PlacedSequence(const Component& anchor, int offset);
  void PropagateActive(bool becameActive);
  // Works out activeInHierarchy_ again from activeSelf_ and the parent's, here and below
  // wherever it changes; called by everything that writes activeSelf_ or the parent.
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto p = detail::As<T>(c.get())) out.push_back(p);
    for (auto* child : transform_.children()) child->CollectInChildren(out, includeInactive);
  }

  Engine* engine_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  // activeSelf_ of this object and every parent, kept as they change: the frame's ticks ask
  // it of every ticking component.
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  bool built_ = true;  // false while a template or scene builder is still filling it in
};

// Remaps references held by cloned components so that they point into the copy.
class RefVisitor {
 public:
  virtual ~RefVisitor() = default;
  template <class T>
  void operator()(Ref<T>& ref) {
    Object* mapped = Map(ref.get());
    if (mapped) ref = Ref<T>(static_cast<T*>(mapped));
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) (*this)(r);
  }

 protected:
  virtual Object* Map(Object* original) = 0;
};

inline bool GameObject::activeInHierarchy() const { return activeInHierarchy_; }

}  // namespace engine
