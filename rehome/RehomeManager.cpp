#include "rehome/RehomeManager.h"

#include "core/Cat.h"
#include "core/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rehome/OwnerContainer.h"

using engine::GameObject;
using engine::Ref;

void RehomeManager::VisitRefs(engine::RefVisitor& v) {
  v(containers);
  v(catImage);
  v(catNameText);
  v(firstTraitText);
  v(secondTraitText);
  v(selectedCat);
}

void RehomeManager::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

void RehomeManager::SetCatDisplay(GameObject* cat) { (void)cat; }

void RehomeManager::GenerateAllOwners() {}

void RehomeManager::RehomeSelectedCat(int containerIndex) { (void)containerIndex; }

void RehomeManager::HandleCatReshuffle() {}

void RehomeManager::GenerateNewOwnerDisplay(OwnerContainer& card, bool rigged) {
  (void)card;
  (void)rigged;
}

std::string RehomeManager::GetRiggedTrait() const { return " "; }

void RehomeManager::EnableRehomeButtons() {}

void RehomeManager::DisableRehomeButtons() {}

void RehomeManager::DisableRehomeButton(int containerIdx) { (void)containerIdx; }
