#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/Event.h"

namespace engine::ui {

// A widget's event (a button's onClick, a slider's onValueChanged). It is an Event, so
// handlers are added and removed by (object, method) as everywhere else; it also takes
// plain functions (scene bindings with fixed arguments, test probes) through AddListener.
// A function added on behalf of a component or scene object runs only while that owner
// lives, as an (object, method) handler does. All handlers run in the order added. A copied
// event starts with no handlers.
template <class... Args>
class UIEvent : public Event<Args...> {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) : Event<Args...>() {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  // Returns an id for RemoveListener.
  int AddListener(Listener f) { return AddHolder(std::move(f), static_cast<const Object*>(nullptr)); }
  // A function that belongs to `owner` (it works on it): it never runs once the owner is
  // destroyed.
  template <class Owner>
    requires std::is_base_of_v<Object, Owner>
  int AddListener(const Owner& owner, Listener f) {
    return AddHolder(std::move(f), &owner);
  }
  void RemoveListener(int id) {
    for (auto& h : holders_)
      if (h->id == id && !h->removed) {
        h->removed = true;  // kept alive: a raise in progress may still hold it
        this->Remove(h.get(), &Holder::Call);
      }
  }
  // Removes the functions added with AddListener; (object, method) handlers stay.
  void RemoveAllListeners() {
    for (auto& h : holders_) RemoveListener(h->id);
  }
  void Invoke(Args... args) const { this->Raise(args...); }

 private:
  template <class Owner>
  int AddHolder(Listener f, const Owner* owner) {
    auto holder = std::make_unique<Holder>();
    holder->f = std::move(f);
    holder->id = ++lastId_;
    this->AddWatched(holder.get(), &Holder::Call, owner);
    holders_.push_back(std::move(holder));
    return lastId_;
  }

  struct Holder {
    Listener f;
    int id = 0;
    bool removed = false;
    void Call(Args... args) {
      if (!removed && f) f(args...);
    }
  };
  std::vector<std::unique_ptr<Holder>> holders_;
  int lastId_ = 0;
};

}  // namespace engine::ui
