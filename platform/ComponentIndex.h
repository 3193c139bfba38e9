#pragma once
#include <cstddef>
#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// The components of an engine sorted by the types the find helpers ask for, so that a find
// walks the components of its type rather than every component of the loaded scenes. A type
// gets its list at its first find (one walk over every component); from then on components
// join the lists of their types as they register and leave them as they unregister. Lists
// keep registration order, so a find answers what a walk over every component would.
class ComponentIndex {
 public:
  // The registered components that are a T (a class or an interface), in registration order.
  template <class T>
  const std::vector<Component*>& Of(const std::vector<Component*>& all) {
    auto it = slots_.find(std::type_index(typeid(T)));
    if (it != slots_.end()) return lists_[it->second].members;
    return Build(std::type_index(typeid(T)), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, all);
  }
  void Add(Component* c);
  void Remove(Component* c);

 private:
  using Matcher = bool (*)(Component*);
  struct List {
    Matcher matches;
    std::vector<Component*> members;
  };
  const std::vector<Component*>& Build(std::type_index type, Matcher matches, const std::vector<Component*>& all);
  // The lists a component of this concrete class belongs to, worked out once per class.
  const std::vector<std::size_t>& ListsOf(Component* c);

  std::unordered_map<std::type_index, std::size_t> slots_;  // asked-for type -> its list
  std::deque<List> lists_;  // a deque: a list found stays put while another is built
  std::unordered_map<std::type_index, std::vector<std::size_t>> listsOfClass_;
};

}  // namespace engine
