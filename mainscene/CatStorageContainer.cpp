/*
 * Shows one cat on a reusable card and lets its button move that cat between room and storage.
 * SetupDisplay binds the cat, fills the widgets and subscribes if the card is active; OnEnable and
 * OnDisable then add and remove the handlers as the card is shown and hidden. The subscribed_ flag
 * keeps these paths from adding the handlers twice. A button press goes through RosterActions, and
 * its outcome either redraws the button or raises the notice.
 */
#include "mainscene/CatStorageContainer.h"

#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/GameManager.h"
#include "core/RosterActions.h"
#include "core/SFXPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::GameObject;
using engine::Ref;

void CatStorageContainer::VisitRefs(engine::RefVisitor& v) {
  v(nameField);
  v(firstTraitField);
  v(secondTraitField);
  v(textField);
  v(relationshipIcon);
  v(catPortraitImg);
  v(storageButton);
  v(storageButtonLabel);
  v(noticeField);
  v(associatedCatGO);
  v(associatedCat);
}

void CatStorageContainer::Subscribe() {
  Cat* cat = associatedCat.get();
  if (!cat || subscribed_) return;
  cat->OnRelationshipUpdated.Add(this, &CatStorageContainer::UpdateRelationshipDisplay);
  cat->OnRelationshipUpdated.Add(this, &CatStorageContainer::UpdateRelationshipText);
  subscribed_ = true;
}

void CatStorageContainer::Unsubscribe() {
  if (!subscribed_) return;
  // Cleared before the cat is looked up, so a card whose cat was destroyed can still subscribe to
  // its next one.
  subscribed_ = false;
  Cat* cat = associatedCat.get();
  if (!cat) return;  // a destroyed cat took its handlers with it
  cat->OnRelationshipUpdated.Remove(this, &CatStorageContainer::UpdateRelationshipDisplay);
  cat->OnRelationshipUpdated.Remove(this, &CatStorageContainer::UpdateRelationshipText);
}

void CatStorageContainer::SetupDisplay(GameObject& catGO) {
  // Must come before associatedCat changes, because Unsubscribe finds the old cat through it.
  // Otherwise the old cat would go on updating a card that shows another.
  Unsubscribe();
  associatedCatGO = Ref<GameObject>(catGO);
  associatedCat = Ref<Cat>(catGO.GetComponent<Cat>());
  Cat* cat = associatedCat.get();
  if (!cat) return;
  if (auto* t = nameField.get()) t->text = cat->GetName();
  if (auto* t = firstTraitField.get()) t->text = std::string(TraitName(cat->GetFirstTrait()));
  if (auto* t = secondTraitField.get()) t->text = std::string(TraitName(cat->GetSecondTrait()));
  if (auto* img = catPortraitImg.get(); img && catData) img->sprite = catData->GetCatPortrait(cat->GetCatType());
  // An inactive card is filled but not subscribed; OnEnable does that when it is shown.
  if (gameObject().activeInHierarchy()) Subscribe();
  UpdateButtonDisplay();
  UpdateRelationshipText(cat->Relationship());
  UpdateRelationshipDisplay(cat->Relationship());
}

// A shown card follows the cat; a hidden one does not, and catches up when shown again.
void CatStorageContainer::OnEnable() {
  Cat* cat = associatedCat.get();
  if (!cat) return;
  // Does nothing if SetupDisplay has already subscribed. The two updates after it fetch whatever
  // changed while the card was hidden.
  Subscribe();
  UpdateRelationshipText(cat->Relationship());
  UpdateRelationshipDisplay(cat->Relationship());
}

void CatStorageContainer::OnDisable() {
  Unsubscribe();
  HideNotice();  // its sequence stops with the card; the notice must not stay for good
}

void CatStorageContainer::UpdateRelationshipDisplay(int relationship) {
  Cat* cat = associatedCat.get();
  auto* icon = relationshipIcon.get();
  if (!cat || !icon || !catData) return;
  const CatAI* mood = cat->gameObject().GetComponent<CatAI>();
  // An empty picture leaves the current icon in place.
  if (engine::SpriteRef picture = catData->GetRelationshipImage(relationship, cat->MaxRelationship(),
                                                                mood && mood->BondFell()))
    icon->sprite = picture;
}

void CatStorageContainer::UpdateRelationshipText(int relationship) {
  Cat* cat = associatedCat.get();
  auto* field = textField.get();
  if (!cat || !field || !catDexData) return;
  // A relationship past every level (above a maximum lowered since, or any relationship
  // when the maximum is 0) reads as the top level: a card reused for another cat must not
  // keep that cat's text.
  int level = 4;
  for (int m = 0; m <= 4; ++m) {
    // Picks the first quarter mark above the relationship. With a maximum of 100 the marks are 25,
    // 50, 75, 100 and 125, so 24 gives level 0, 25 gives level 1, 99 gives level 3 and 100 gives
    // level 4.
    if (cat->MaxRelationship() * 0.25f * static_cast<float>(m + 1) > static_cast<float>(relationship)) {
      level = m;
      break;
    }
  }
  field->text = catDexData->GetMilestoneText(cat->GetCatType(), cat->GetName(), level);
}

void CatStorageContainer::UpdateButtonDisplay() {
  Cat* cat = associatedCat.get();
  auto* button = storageButton.get();
  if (!cat || !button) return;
  // The button offers the opposite of the cat's present state: a roaming cat can be stored, a
  // stored one taken out.
  bool roams = cat->IsCatActive();
  if (auto* face = button->gameObject().GetComponent<engine::ui::Image>())
    face->sprite = roams ? storeCatSprite : takeOutCatSprite;
  if (auto* label = storageButtonLabel.get()) label->text = roams ? "Store" : "Take out";
  // A notice about an earlier refusal no longer fits once the button is redrawn or the card shows
  // another cat.
  HideNotice();
}

void CatStorageContainer::StorageButtonClicked() {
  Cat* cat = associatedCat.get();
  GameObject* catGO = associatedCatGO.get();
  GameManager* gm = GameManager::Instance();
  if (!cat || !catGO || !gm) return;
  RosterActions actions(*gm);
  // The direction comes from the cat's state at the press, not from what the label says.
  const RosterOutcome outcome = cat->IsCatActive() ? actions.Store(*cat) : actions.TakeOut(*cat);
  SFXPlayer* sfx = SFXPlayer::Instance();
  if (outcome == RosterOutcome::roomFull) {
    // Nothing changed, and the card says why.
    if (sfx) sfx->PlayMeow2Sound();
    ShowNotice(roomFullText);
    // Returns before UpdateButtonDisplay, which would hide the notice just shown.
    return;
  }
  if (sfx) {
    if (outcome == RosterOutcome::stored) sfx->PlayOpenSound();
    if (outcome == RosterOutcome::takenOut) sfx->PlaySelectSound();
  }
  // Reads the state the cat has after the action, so the picture and label turn to the reverse
  // action.
  UpdateButtonDisplay();
}

void CatStorageContainer::ShowNotice(const std::string& text) {
  engine::ui::Text* notice = noticeField.get();
  if (!notice) return;
  notice->text = text;
  notice->gameObject().SetActive(true);
  StopAllCoroutines();  // a second refusal shows the notice for the full time again
  StartCoroutine(HideNoticeLater());
}

void CatStorageContainer::HideNotice() {
  if (engine::ui::Text* notice = noticeField.get()) notice->gameObject().SetActive(false);
}

engine::Task CatStorageContainer::HideNoticeLater() {
  co_await engine::WaitSeconds{noticeSeconds};
  HideNotice();
}
