#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/Event.h"

namespace engine::ui {

// A widget's event (a button's onClick, a slider's onValueChanged). It is an Event, so
// handlers are added and removed by (object, method) as everywhere else; it also takes
// plain functions (scene bindings with fixed arguments, test probes) through AddListener.
// All handlers run in the order added. A copied event starts with no handlers.
template <class... Args>
class UIEvent : public Event<Args...> {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) : Event<Args...>() {}
  UIEvent& operator=(const UIEvent&) { return *this; }

  // Returns an id for RemoveListener.
  int AddListener(Listener f) {
    auto holder = std::make_unique<Holder>();
    holder->f = std::move(f);
    holder->id = ++lastId_;
    this->Add(holder.get(), &Holder::Call);
    holders_.push_back(std::move(holder));
    return lastId_;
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
