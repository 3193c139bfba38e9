#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

// The components of an engine sorted by the types the find helpers ask for, so that a find
// walks the components of its type rather than every component of the loaded scenes. Every
// component is kept in the list of its own class as it registers; a type asked for the first
// time gets its list from the lists of the classes that are one (one cast per class, not per
// component), and from then on components join the lists of their types as they register and
// leave them as they unregister. Lists keep registration order (the engine's sequence), so a
// find answers what a walk over every component would.
class ComponentIndex {
 public:
  // The registered components that are a T (a class or an interface), in registration order.
  template <class T>
  const std::vector<Component*>& Of() {
    // A list, once built, stays where it is for the life of its index; each type remembers
    // the last index it was found in, which spares hashing the type's name on every find.
    thread_local struct {
      std::uint64_t index = 0;
      const std::vector<Component*>* list = nullptr;
    } last;
    if (last.index == id_) return *last.list;
    auto it = slots_.find(std::type_index(typeid(T)));
    const std::vector<Component*>& list =
        it != slots_.end() ? lists_[it->second].members
                           : Build(std::type_index(typeid(T)), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
    last = {id_, &list};
    return list;
  }
  ComponentIndex();
  ComponentIndex(const ComponentIndex&) = delete;
  ComponentIndex& operator=(const ComponentIndex&) = delete;
  void Add(Component* c);
  void Remove(Component* c);

 private:
  using Matcher = bool (*)(Component*);
  struct List {
    Matcher matches;
    std::vector<Component*> members;
  };
  const std::vector<Component*>& Build(std::type_index type, Matcher matches);
  // Puts `c` in `list` at its place by sequence: at the end, unless it was given an earlier one.
  static void Insert(std::vector<Component*>& list, Component* c);
  static void Erase(std::vector<Component*>& list, Component* c);
  // The lists a component of this concrete class belongs to, worked out once per class.
  const std::vector<std::size_t>& ListsOf(Component* c);

  std::uint64_t id_;  // unique among every index made in the process, never 0
  std::unordered_map<std::type_index, std::size_t> slots_;  // asked-for type -> its list
  std::deque<List> lists_;  // a deque: a list found stays put while another is built
  std::unordered_map<std::type_index, std::vector<std::size_t>> listsOfClass_;
  std::unordered_map<std::type_index, std::vector<Component*>> byClass_;  // concrete class -> its components
};

}  // namespace engine
