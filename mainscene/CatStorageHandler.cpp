#include "mainscene/CatStorageHandler.h"

#include <algorithm>

#include "core/GameManager.h"
#include "mainscene/CatStorageContainer.h"
#include "platform/ui/VirtualList.h"

using engine::GameObject;
using engine::Ref;

void CatStorageHandler::VisitRefs(engine::RefVisitor& v) {
  v(containerParentObject);
  v(catStorageContainters);
}

void CatStorageHandler::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

// The list is rebuilt each time it is shown: while hidden it is not told of roster changes.
void CatStorageHandler::OnEnable() {
  if (engine::ui::VirtualList* list = containerParentObject.get()) {
    list->cardTemplate = catStorageTemplate;
    list->bindCard = [this](GameObject& card, int index) { BindCard(card, index); };
  }
  if (GameManager* gm = GameManager::Instance()) RefreshStorage(gm->GetCatList());
}

void CatStorageHandler::RefreshStorage(const std::vector<Ref<GameObject>>& cats) {
  DeleteCurrentStorage();
  catStorageContainters.reserve(cats.size());
  for (const Ref<GameObject>& cat : cats)
    if (cat) catStorageContainters.push_back(cat);
  SyncList();
  // Every card in view shows a new cat, or the same cat with a new state.
  if (engine::ui::VirtualList* list = containerParentObject.get()) list->RebindAll();
}

void CatStorageHandler::DeleteCurrentStorage() { catStorageContainters.clear(); }

void CatStorageHandler::AddContainer(GameObject& cat) {
  catStorageContainters.emplace_back(cat);
  SyncList();
}

void CatStorageHandler::DestroyContainer(GameObject& catGO) {
  auto it = std::find(catStorageContainters.begin(), catStorageContainters.end(), Ref<GameObject>(catGO));
  if (it == catStorageContainters.end()) return;
  int removed = static_cast<int>(it - catStorageContainters.begin());
  catStorageContainters.erase(it);
  SyncList();
  // The cards after the removed one now show the next cat along.
  if (engine::ui::VirtualList* list = containerParentObject.get()) {
    for (auto [index, card] : list->VisibleCards())
      if (index >= removed) list->Rebind(index);
  }
}

void CatStorageHandler::SyncList() {
  if (engine::ui::VirtualList* list = containerParentObject.get()) list->SetCount(CardCount());
}

void CatStorageHandler::BindCard(GameObject& card, int index) {
  if (index < 0 || index >= CardCount()) return;
  GameObject* cat = catStorageContainters[static_cast<std::size_t>(index)].get();
  auto* container = card.GetComponent<CatStorageContainer>();
  if (!cat || !container) return;
  container->SetupDisplay(*cat);
}
