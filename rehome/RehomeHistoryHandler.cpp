/*
 * Keeps an ordered list of references to rehoming records and lets a virtual list show it.
 * OnEnable hands over the card template and the binding callback before it refreshes, SyncList
 * passes on the count, and BindCard fills a card from the record at its index. Record data is read
 * at binding time and not stored here.
 */
#include "rehome/RehomeHistoryHandler.h"

#include "core/GameManager.h"
#include "core/RehomeRecord.h"
#include "platform/ui/Image.h"
#include "platform/ui/VirtualList.h"
#include "rehome/RehomeHistoryContainer.h"

using engine::GameObject;
using engine::Ref;

void RehomeHistoryHandler::VisitRefs(engine::RefVisitor& v) {
  v(containerParentObject);
  v(emptyNote);
  v(rehomeHistoryContainers);
}

void RehomeHistoryHandler::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

// Rebuilt each time it is shown: while hidden it is not told of new records.
void RehomeHistoryHandler::OnEnable() {
  if (engine::ui::VirtualList* list = containerParentObject.get()) {
    list->cardTemplate = rehomeHistoryTemplate;
    // The callback holds a plain pointer to this handler, which must therefore outlive the list's
    // use of it.
    list->bindCard = [this](GameObject& card, int index) { BindCard(card, index); };
  }
  if (GameManager* gm = GameManager::Instance()) RefreshRehomeHistory(gm->GetRehomeRecords());
}

void RehomeHistoryHandler::AddRehomeHistoryContainer(GameObject& rehomeRecordGO) {
  // An object without a record is ignored, so it takes up no card.
  if (!rehomeRecordGO.GetComponent<RehomeRecord>()) return;
  rehomeHistoryContainers.emplace_back(rehomeRecordGO);
  // The new card goes at the end; the cards before it stay as they are.
  SyncList();
}

void RehomeHistoryHandler::SyncList() {
  if (engine::ui::VirtualList* list = containerParentObject.get()) list->SetCount(CardCount());
  // The note should be active exactly when the list is empty; it is switched only when that
  // differs from its present state.
  if (GameObject* note = emptyNote.get(); note && note->activeSelf() != rehomeHistoryContainers.empty())
    note->SetActive(rehomeHistoryContainers.empty());
}

void RehomeHistoryHandler::RefreshRehomeHistory(const std::vector<Ref<GameObject>>& records) {
  rehomeHistoryContainers.clear();
  rehomeHistoryContainers.reserve(records.size());
  // Unusable entries are dropped, so card indexes can differ from those in records: A, null, B
  // become cards 0 and 1.
  for (const Ref<GameObject>& record : records)
    if (record && record->GetComponent<RehomeRecord>()) rehomeHistoryContainers.push_back(record);
  SyncList();
  // Even with an unchanged count, a card in view may now stand for another record, so all are
  // bound again.
  if (engine::ui::VirtualList* list = containerParentObject.get()) list->RebindAll();
}

void RehomeHistoryHandler::BindCard(GameObject& card, int index) {
  if (index < 0 || index >= CardCount()) return;
  GameObject* recordGO = rehomeHistoryContainers[static_cast<std::size_t>(index)].get();
  RehomeRecord* record = recordGO ? recordGO->GetComponent<RehomeRecord>() : nullptr;
  auto* container = card.GetComponent<RehomeHistoryContainer>();
  if (!record || !container) return;
  container->SetupDisplay(record->GetCatName(), record->GetOwnerName());
  if (auto* img = container->GetCatPortraitField(); img && catData)
    img->sprite = catData->GetCatPortrait(record->GetCatType());
  if (auto* img = container->GetOwnerPortraitField()) {
    int owner = record->GetOwnerIndex();
    // With six portraits, an owner index of 6 or -1 gets the neutral one.
    bool known = owner >= 0 && owner < static_cast<int>(ownerPortraits.size());
    img->sprite = known ? ownerPortraits[static_cast<std::size_t>(owner)] : neutralOwnerPortrait;
  }
}
