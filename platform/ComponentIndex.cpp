/*
 * Keeps, for a type that has been asked for, a vector of the matching components sorted by
 * sequence. Add and Remove update the list of the component's concrete class first and then,
 * through ListsOf, the lists of the asked-for types it matches. Build makes such a list on a
 * type's first request, testing one member per class.
 */
#include "platform/ComponentIndex.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/GameObject.h"

namespace engine {

ComponentIndex::ComponentIndex() {
  static std::atomic<std::uint64_t> made{0};
  // Counting starts at 1, because 0 is what a thread's remembered index holds before its first
  // find.
  id_ = ++made;
}

namespace {
bool BySequence(const Component* a, const Component* b) { return a->Sequence() < b->Sequence(); }
}  // namespace

const std::vector<Component*>& ComponentIndex::Build(std::type_index type, Matcher matches) {
  List list{matches, {}};
  std::size_t classesMatched = 0;
  for (auto& [cls, members] : byClass_) {
    // A class with no members left has nothing to test; a later component of it is matched by
    // ListsOf when it is added.
    if (members.empty() || !matches(members.front())) continue;
    list.members.insert(list.members.end(), members.begin(), members.end());
    ++classesMatched;
  }
  // Each class's list is in order already; several are merged back into registration order.
  if (classesMatched > 1) std::sort(list.members.begin(), list.members.end(), BySequence);
  slots_.emplace(type, lists_.size());
  lists_.push_back(std::move(list));
  listsOfClass_.clear();  // every class is matched again against the longer set of lists
  return lists_.back().members;
}

void ComponentIndex::Insert(std::vector<Component*>& list, Component* c) {
  if (list.empty() || BySequence(list.back(), c)) {
    list.push_back(c);
    return;
  }
  list.insert(std::upper_bound(list.begin(), list.end(), c, BySequence), c);
}

void ComponentIndex::Erase(std::vector<Component*>& list, Component* c) {
  auto it = std::lower_bound(list.begin(), list.end(), c, BySequence);
  if (it != list.end() && *it == c) list.erase(it);
}

const std::vector<std::size_t>& ComponentIndex::ListsOf(Component* c) {
  std::type_index cls(typeid(*c));
  auto it = listsOfClass_.find(cls);
  if (it != listsOfClass_.end()) return it->second;
  std::vector<std::size_t> lists;
  for (std::size_t i = 0; i < lists_.size(); ++i)
    if (lists_[i].matches(c)) lists.push_back(i);
  return listsOfClass_.emplace(cls, std::move(lists)).first->second;
}

void ComponentIndex::Add(Component* c) {
  Insert(byClass_[std::type_index(typeid(*c))], c);
  if (lists_.empty()) return;
  for (std::size_t i : ListsOf(c)) Insert(lists_[i].members, c);
}

void ComponentIndex::Remove(Component* c) {
  // The key must be the class Add saw, so this has to run before c's destructor starts.
  Erase(byClass_[std::type_index(typeid(*c))], c);
  if (lists_.empty()) return;
  for (std::size_t i : ListsOf(c)) Erase(lists_[i].members, c);
}

}  // namespace engine
