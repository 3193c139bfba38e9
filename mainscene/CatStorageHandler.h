#pragma once
#include <vector>

#include "core/RosterViews.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace engine::ui {
class VirtualList;
}

// The storage list: one storage card per cat of the roster, roaming or stored. The cards sit
// in a virtual list, so only the few that are in view exist as scene objects; each card is
// bound to the cat at its place in the list as it scrolls into view. The list follows the
// roster while it is shown (the game manager adds and removes cards) and rebuilds itself
// from the roster each time it is shown.
class CatStorageHandler : public engine::Behaviour<CatStorageHandler>, public ICatStorageList {
 public:
  // Authored
  engine::Prefab catStorageTemplate;  // a card; carries a CatStorageContainer
  engine::Ref<engine::ui::VirtualList> containerParentObject;
  // Run time: the cat each card of the list shows, in roster order.
  std::vector<engine::Ref<engine::GameObject>> catStorageContainters;

  void Start() override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void AddContainer(engine::GameObject& cat) override;
  void DestroyContainer(engine::GameObject& catGO) override;
  void RefreshStorage(const std::vector<engine::Ref<engine::GameObject>>& cats);

  // The number of cards in the list.
  int CardCount() const { return static_cast<int>(catStorageContainters.size()); }

 private:
  void DeleteCurrentStorage();
  void BindCard(engine::GameObject& card, int index);
  void SyncList();
};
