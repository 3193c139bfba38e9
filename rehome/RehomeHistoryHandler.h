#pragma once
#include <memory>
#include <vector>

#include "core/CatData.h"
#include "core/RosterViews.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class VirtualList;
}

// The rehome history: one card per rehoming, oldest first, each the cat's portrait and name
// beside its owner's. The cards sit in a virtual list, so only those in view exist as scene
// objects. The list rebuilds itself from the game manager's records each time it is shown,
// and grows by one card when a rehoming is recorded while it is shown.
class RehomeHistoryHandler : public engine::Behaviour<RehomeHistoryHandler>, public IRehomeHistoryList {
 public:
  // Authored
  engine::Prefab rehomeHistoryTemplate;  // a card; carries a RehomeHistoryContainer
  engine::Ref<engine::ui::VirtualList> containerParentObject;
  std::vector<engine::SpriteRef> ownerPortraits;  // the rehome board's, in the same order
  std::shared_ptr<const CatData> catData;
  // Shown for a record whose owner has no portrait in the list above.
  engine::SpriteRef neutralOwnerPortrait;
  // Shown while the list holds no card.
  engine::Ref<engine::GameObject> emptyNote;
  // Run time: the record each card shows, in the order the rehomings were made.
  std::vector<engine::Ref<engine::GameObject>> rehomeHistoryContainers;

  void Start() override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void AddRehomeHistoryContainer(engine::GameObject& rehomeRecordGO) override;
  void RefreshRehomeHistory(const std::vector<engine::Ref<engine::GameObject>>& records);

  int CardCount() const { return static_cast<int>(rehomeHistoryContainers.size()); }

 private:
  void BindCard(engine::GameObject& card, int index);
  void SyncList();
};
