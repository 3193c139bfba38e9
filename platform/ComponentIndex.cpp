#include "platform/ComponentIndex.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/GameObject.h"

namespace engine {

ComponentIndex::ComponentIndex() {
  static std::atomic<std::uint64_t> made{0};
  id_ = ++made;
}

const std::vector<Component*>& ComponentIndex::Build(std::type_index type, Matcher matches,
                                                     const std::vector<Component*>& all) {
  List list{matches, {}};
  // One cast per class rather than per component: a roster holds many of each class.
  std::unordered_map<std::type_index, bool> classMatches;
  for (Component* c : all) {
    auto [it, fresh] = classMatches.try_emplace(std::type_index(typeid(*c)), false);
    if (fresh) it->second = matches(c);
    if (it->second) list.members.push_back(c);
  }
  slots_.emplace(type, lists_.size());
  lists_.push_back(std::move(list));
  listsOfClass_.clear();  // every class is matched again against the longer set of lists
  return lists_.back().members;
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
  if (lists_.empty()) return;
  for (std::size_t i : ListsOf(c)) lists_[i].members.push_back(c);
}

void ComponentIndex::Remove(Component* c) {
  if (lists_.empty()) return;
  for (std::size_t i : ListsOf(c)) {
    auto& members = lists_[i].members;
    auto it = std::find(members.begin(), members.end(), c);
    if (it != members.end()) members.erase(it);
  }
}

}  // namespace engine
