#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/Cat.h"
#include "core/GameManager.h"

// One item (a bubble, a focus target) for each cat roaming the room, kept in the order the
// cats roam in: a frame where the roaming cats are still the ones they were costs one walk
// over them, and only a change of the roaming cats makes or drops items.
template <class Item>
class PerRoamingCat {
 public:
  std::vector<Item>& items() { return items_; }
  const std::vector<Item>& items() const { return items_; }

  // `catOf(item)` is the item's cat, or none once the item is gone; `make(cat)` makes the
  // item of a cat that has none; `drop(item)` destroys what an item whose cat left the room
  // (stored, rehomed) leaves in the scene.
  template <class CatOf, class Make, class Drop>
  void Keep(const GameManager& gm, CatOf catOf, Make make, Drop drop) {
    if (Matches(gm, catOf)) return;
    std::erase_if(items_, [&](Item& item) {
      const Cat* cat = catOf(item);
      const bool keep = cat && Roams(gm, *cat);
      if (!keep) drop(item);
      return !keep;
    });
    std::vector<Item> kept = std::move(items_);
    items_.clear();
    for (const auto& go : gm.activeCats) {
      Cat* cat = go ? go->template GetComponent<Cat>() : nullptr;
      if (!cat) continue;
      auto isCats = [&](const Item& item) { return catOf(item) == cat; };
      if (std::any_of(items_.begin(), items_.end(), isCats)) continue;
      if (auto known = std::find_if(kept.begin(), kept.end(), isCats); known != kept.end()) {
        items_.push_back(std::move(*known));
        kept.erase(known);
      } else {
        items_.push_back(make(*cat));
      }
    }
    for (Item& left : kept) items_.push_back(std::move(left));
  }

 private:
  static bool Roams(const GameManager& gm, const Cat& cat) {
    return std::any_of(gm.activeCats.begin(), gm.activeCats.end(),
                       [&](const auto& go) { return go && go.get() == &cat.gameObject(); });
  }
  template <class CatOf>
  bool Matches(const GameManager& gm, CatOf& catOf) const {
    if (gm.activeCats.size() != items_.size()) return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const Cat* cat = catOf(items_[i]);
      if (!cat || gm.activeCats[i].get() != &cat->gameObject()) return false;
    }
    return true;
  }

  std::vector<Item> items_;
};
