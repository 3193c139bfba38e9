/*
 * Holds one offer and turns it into a roster cat when it is fostered. The setters store the name
 * and traits as well as showing them, so FosterCat builds its CatOffer from the fields and works
 * even where a widget is absent. FosterCat turns the button off, and EnableButton must run before
 * the next offer can be taken.
 */
#include "mainscene/CatDiscoveryContainer.h"

#include "core/GameManager.h"
#include "core/RosterActions.h"
#include "core/SFXPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void CatDiscoveryContainer::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

void CatDiscoveryContainer::VisitRefs(engine::RefVisitor& v) {
  v(nameField);
  v(firstTraitField);
  v(secondTraitField);
  v(relationshipIcon);
  v(catPortraitImg);
  v(fosterButton);
  v(fosterButtonLabel);
  v(specialBadge);
  v(storedNotice);
  v(storedNoticeText);
}

// The notice's sequence stops with the card: the notice must not stay for good.
void CatDiscoveryContainer::OnDisable() { HideNotice(); }

void CatDiscoveryContainer::FosterCat() {
  // Turned off before the roster changes, so a second press cannot foster the same offer again.
  if (auto* b = fosterButton.get()) b->interactable = false;
  if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlayMeowSound(catType);
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  const RosterOutcome outcome = RosterActions(*gm).Foster(CatOffer{catType, catName, firstTrait, secondTrait});
  // The new cat roams when there is room and waits in storage otherwise; say which.
  if (auto* label = fosterButtonLabel.get())
    label->text = outcome == RosterOutcome::fosteredToRoom ? "In room" : "Stored";
  if (outcome == RosterOutcome::fosteredToStorage)
    if (auto* notice = storedNotice.get()) {
      if (auto* text = storedNoticeText.get()) text->text = wentToStorageText;
      notice->SetActive(true);
      // A timer left from an earlier notice would hide this one early: with 2.5 seconds set, one
      // started 2 seconds ago would leave it only half a second.
      StopAllCoroutines();
      StartCoroutine(HideNoticeLater());
    }
}

void CatDiscoveryContainer::HideNotice() {
  if (auto* notice = storedNotice.get()) notice->SetActive(false);
}

engine::Task CatDiscoveryContainer::HideNoticeLater() {
  co_await engine::WaitSeconds{noticeSeconds};
  HideNotice();
}

void CatDiscoveryContainer::ShowSpecialBadge(bool special) {
  if (auto* badge = specialBadge.get()) badge->SetActive(special);
}

void CatDiscoveryContainer::EnableButton() {
  if (auto* b = fosterButton.get()) b->interactable = true;
  if (auto* label = fosterButtonLabel.get()) label->text = "Foster";
}

void CatDiscoveryContainer::SetName(const std::string& name) {
  // The stored name is what the fostered cat receives; the text field only shows it.
  catName = name;
  if (auto* t = nameField.get()) t->text = name;
}

void CatDiscoveryContainer::SetFirstTrait(Trait trait) {
  firstTrait = trait;
  if (auto* t = firstTraitField.get()) t->text = std::string(TraitName(trait));
}

void CatDiscoveryContainer::SetSecondTrait(Trait trait) {
  secondTrait = trait;
  if (auto* t = secondTraitField.get()) t->text = std::string(TraitName(trait));
}

void CatDiscoveryContainer::SetPortrait(engine::SpriteRef portrait) {
  // Unlike the name and traits, the portrait is not kept in a field, so without an image it is
  // dropped.
  if (auto* img = catPortraitImg.get()) img->sprite = std::move(portrait);
}
