#pragma once
#include <vector>

#include "platform/GameObject.h"

namespace engine::ui {

// Delivers an interface notification to the components of an object that implement the
// handler interface `H`. Only active, enabled components receive it.
struct ExecuteEvents {
  // The object's handlers for `H`, over a snapshot (a handler may add components).
  template <class H>
  static std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    if (go.IsDestroyed() || !go.activeInHierarchy()) return out;
    for (auto& c : go.components())
      if (c->isActiveAndEnabled())
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    return out;
  }

  // Calls `f(handler)` on each handler of the object; true when there was one.
  template <class H, class F>
  static bool Execute(GameObject* go, F&& f) {
    if (!go) return false;
    auto handlers = HandlersOn<H>(*go);
    for (H* h : handlers)
      if (dynamic_cast<Component*>(h)->isActiveAndEnabled()) f(*h);
    return !handlers.empty();
  }

  // The object itself or its nearest ancestor that has a handler for `H`, or none.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* g = go; g; g = g->transform().parent())
      if (!HandlersOn<H>(*g).empty()) return g;
    return nullptr;
  }

  // Executes on the nearest object that handles `H`; returns that object, or none.
  template <class H, class F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, f);
    return target;
  }
};

}  // namespace engine::ui
