#pragma once
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Ref.h"

namespace engine {

// A multicast event. Handlers are added and removed by identity (object and method), called
// synchronously in the order added, over a snapshot taken when the event is raised. A copied
// event starts with no handlers, like a freshly created component.
//
// A handler bound to an engine object (a component or a scene object) never runs once that
// object is destroyed: not in a later frame, not later in the frame of the Destroy call, and
// not later in a raise whose earlier handler destroyed it. Handlers of other objects run as
// long as they are added.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  template <class T>
  void Add(T* object, void (T::*method)(Args...)) {
    AddWatched(object, method, object);
  }
  template <class T>
  void Remove(T* object, void (T::*method)(Args...)) {
    Key k = KeyOf(object, method);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->key == k) {  // removes the last-added matching handler, like delegate removal
        auto last = it;
        for (auto j = it; j != handlers_.end(); ++j)
          if (j->key == k) last = j;
        handlers_.erase(last);
        return;
      }
    }
  }
  void Raise(Args... args) const {
    // The common case of one handler snapshots that handler alone, with no allocation.
    if (handlers_.size() == 1) {
      const Handler only = handlers_.front();
      if (only.Alive()) only.Call(args...);
      return;
    }
    if (handlers_.empty()) return;
    const auto snapshot = handlers_;
    for (const Handler& h : snapshot)
      if (h.Alive()) h.Call(args...);
  }
  std::size_t HandlerCount() const { return handlers_.size(); }

 protected:
  // Adds (object, method) so that it runs only while `owner` lives: the object itself for
  // Add, the component a plain function was added for in a widget's event.
  template <class T, class Owner>
  void AddWatched(T* object, void (T::*method)(Args...), const Owner* owner) {
    // Handlers of engine objects freed since are dropped here, so that a long-lived event
    // (a cat's) does not gather the subscriptions of windows that came and went.
    std::erase_if(handlers_, [](const Handler& h) { return h.OwnerFreed(); });
    Handler h;
    h.key = KeyOf(object, method);
    h.target = static_cast<void*>(object);
    h.call = &CallMethod<T>;
    if constexpr (std::is_base_of_v<Object, Owner>) {
      if (owner) {
        h.owner = owner;
        h.life = static_cast<const Object*>(owner)->LifeToken();
        h.ownerDestroyed = &IsDestroyed<Owner>;
      }
    }
    handlers_.push_back(std::move(h));
  }

 private:
  struct Key {
    const void* object = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const Key& o) const { return object == o.object && std::memcmp(method, o.method, sizeof method) == 0; }
  };
  template <class T, class M>
  static Key KeyOf(T* object, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method));
    Key k;
    k.object = object;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }

  struct Handler {
    Key key;  // the method's bytes are kept here and read back to call it
    void* target = nullptr;
    void (*call)(const Handler&, Args...) = nullptr;
    // The engine object the handler is bound to, if any, and its life token.
    const void* owner = nullptr;
    bool (*ownerDestroyed)(const void* owner) = nullptr;
    std::weak_ptr<char> life;

    bool OwnerFreed() const { return ownerDestroyed && life.expired(); }
    // Not bound to an engine object, or bound to one that is neither freed nor destroyed.
    bool Alive() const { return !ownerDestroyed || (!life.expired() && !ownerDestroyed(owner)); }
    void Call(Args... args) const { call(*this, args...); }
  };

  template <class T>
  static void CallMethod(const Handler& h, Args... args) {
    void (T::*method)(Args...);
    std::memcpy(&method, h.key.method, sizeof method);
    (static_cast<T*>(h.target)->*method)(args...);
  }
  // Components and scene objects are destroyed from the Destroy call on, while their memory
  // lives to the end of the frame; other engine objects only once freed.
  template <class Owner>
  static bool IsDestroyed(const void* owner) {
    if constexpr (requires(const Owner& o) { o.IsDestroyed(); })
      return static_cast<const Owner*>(owner)->IsDestroyed();
    else
      return false;
  }

  std::vector<Handler> handlers_;
};

}  // namespace engine
