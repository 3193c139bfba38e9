#pragma once
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

// A multicast event. Handlers are added and removed by identity (object and method), called
// synchronously in the order added, over a snapshot taken when the event is raised. A copied
// event starts with no handlers, like a freshly created component.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  template <class T>
  void Add(T* object, void (T::*method)(Args...)) {
    handlers_.push_back({KeyOf(object, method), [object, method](Args... a) { (object->*method)(a...); }});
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
    auto snapshot = handlers_;
    for (auto& h : snapshot) h.call(args...);
  }
  std::size_t HandlerCount() const { return handlers_.size(); }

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
    Key key;
    std::function<void(Args...)> call;
  };
  std::vector<Handler> handlers_;
};

}  // namespace engine
