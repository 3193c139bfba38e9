/*
 * Binds the pop-up to one cat at a time and redraws from that cat's events. AssignCat moves the
 * handlers from the old cat to the new one, and each handler updates its bar or picture and its
 * texts. Fullness and relationship have two boxes each, one for progress and one for the maximum,
 * and a stat change while either is open chooses between them again. Rehoming and storing go
 * through RosterActions, whose outcome decides what the pop-up does next.
 */
#include "mainscene/CatPopUpHandler.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/Cat.h"
#include "core/CatAI.h"
#include "core/GameManager.h"
#include "core/RosterActions.h"
#include "core/SFXPlayer.h"
#include "mainscene/CatStorageHandler.h"
#include "mainscene/SelectionManager.h"
#include "mainscene/WindowStack.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PanelStack.h"
#include "platform/ui/Text.h"
#include "rehome/RehomeManager.h"

namespace {

// A maximum as the stat texts write it: whole values as plain digits (100, not 100.0).
std::string FloatText(float value) {
  // The size limit keeps the cast within the range of long long, and the finite test keeps
  // infinity and NaN away from it. So 100 gives "100", while 12.5 falls through to to_chars.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e9f)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the string is built from the range it filled.
  return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string StatText(int value, float max) { return std::to_string(value) + "/" + FloatText(max); }

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

// A box that was not assigned counts as closed, so callers need no null test of their own.
bool Showing(const engine::Ref<engine::GameObject>& box) { return box && WindowShowing(*box); }

void Hide(const engine::Ref<engine::GameObject>& box) {
  if (box) HideWindow(*box);
}

SFXPlayer* Sfx() { return SFXPlayer::Instance(); }

}  // namespace

void CatPopUpHandler::Awake() {
  // The special-cat box is left out on purpose of this list: CloseOpenDialogueBoxes does not touch
  // it, and OnDisable and CloseEveryBox handle it separately.
  dialogueBoxes = {progressRelationshipDialogueBox, maxRelationshipDialogueBox, progressFeedDialogueBox,
                   maxFeedDialogueBox, entertainmentDialogueBox};
}

void CatPopUpHandler::OnDisable() {
  Unsubscribe();
  // Boxes left open inside a hidden pop-up are not windows Esc should close.
  if (auto* stack = engine::ui::PanelStack::current()) {
    for (auto& box : dialogueBoxes)
      if (box) stack->Remove(*box);
    if (uniqueCatDialogueBox) stack->Remove(*uniqueCatDialogueBox);
  }
}

void CatPopUpHandler::OnDestroy() { Unsubscribe(); }

void CatPopUpHandler::VisitRefs(engine::RefVisitor& v) {
  v(rehomeManager);
  v(storageHandler);
  v(selectionManager);
  v(catRehomeDisplay);
  v(catFullnessBar);
  v(catEntertainmentBar);
  v(catRelationshipImage);
  v(nameText);
  v(storeCatButton);
  v(returnButton);
  v(progressRelationshipDialogueBox);
  v(progressRelationshipText);
  v(maxRelationshipDialogueBox);
  v(maxRelationshipText);
  v(uniqueCatDialogueBox);
  v(progressFeedDialogueBox);
  v(progressFeedText);
  v(maxFeedDialogueBox);
  v(maxFeedText);
  v(entertainmentDialogueBox);
  v(entertainmentText);
  v(currentCat);
  v(dialogueBoxes);
  v(subscribedTo_);
}

void CatPopUpHandler::AssignCat(Cat* newCat) {
  // Assigning the same cat again neither redraws the pop-up nor touches the handlers.
  if (currentCat.get() == newCat) return;
  Unsubscribe();
  currentCat = newCat;
  SetDisplay();
  Subscribe();
}

// Expects no subscription to be held: a second call would add the handlers twice, and
// subscribedTo_ remembers just one cat to remove them from.
void CatPopUpHandler::Subscribe() {
  if (!currentCat) return;
  currentCat->OnHungerUpdated.Add(this, &CatPopUpHandler::UpdateHungerUI);
  currentCat->OnEntertainmentUpdated.Add(this, &CatPopUpHandler::UpdateEntertainmentUI);
  currentCat->OnRelationshipUpdated.Add(this, &CatPopUpHandler::UpdateRelationshipUI);
  subscribedTo_ = currentCat;
}

// Works from subscribedTo_ rather than currentCat, so the handlers come off the cat that holds
// them whatever is selected now. Clearing it makes repeated calls harmless, as when OnDestroy
// follows OnDisable.
void CatPopUpHandler::Unsubscribe() {
  if (!subscribedTo_) return;
  subscribedTo_->OnHungerUpdated.Remove(this, &CatPopUpHandler::UpdateHungerUI);
  subscribedTo_->OnEntertainmentUpdated.Remove(this, &CatPopUpHandler::UpdateEntertainmentUI);
  subscribedTo_->OnRelationshipUpdated.Remove(this, &CatPopUpHandler::UpdateRelationshipUI);
  subscribedTo_ = nullptr;
}

void CatPopUpHandler::SetDisplay() {
  if (!currentCat) return;
  SetText(nameText, currentCat->GetName());
  UpdateHungerUI(currentCat->Fullness());
  UpdateEntertainmentUI(currentCat->Entertainment());
  UpdateRelationshipUI(currentCat->Relationship());
}

void CatPopUpHandler::UpdateHungerUI(int fullness) {
  if (!currentCat) return;
  float max = currentCat->MaxFullness();
  // The bar takes a fraction: fullness 40 of 100 fills 0.4 of it, and the text reads "40/100".
  if (catFullnessBar) catFullnessBar->SetFillAmount(static_cast<float>(fullness) / max);
  SetText(progressFeedText, StatText(fullness, max));
  SetText(maxFeedText, FloatText(max) + "/" + FloatText(max));
  // Opening again swaps the boxes when the stat crosses its maximum: going from 99 to 100 replaces
  // the progress box with the maximum one, and dropping back reverses it. The select sound plays
  // each time.
  if (Showing(maxFeedDialogueBox) || Showing(progressFeedDialogueBox)) OpenFullnessDialogueBox();
}

void CatPopUpHandler::UpdateEntertainmentUI(int entertainment) {
  if (!currentCat) return;
  float max = currentCat->MaxEntertainment();
  if (catEntertainmentBar) catEntertainmentBar->SetFillAmount(static_cast<float>(entertainment) / max);
  // Entertainment has a single box, so a new text is enough and no box has to be chosen again.
  SetText(entertainmentText, StatText(entertainment, max));
}

void CatPopUpHandler::UpdateRelationshipUI(int relationship) {
  if (!currentCat) return;
  float max = currentCat->MaxRelationship();
  if (catData && catRelationshipImage) {
    const CatAI* mood = currentCat->gameObject().GetComponent<CatAI>();
    // A cat without a CatAI counts as one whose bond has not fallen. When no picture comes back,
    // the one already shown stays.
    if (engine::SpriteRef picture = catData->GetRelationshipImage(relationship, max, mood && mood->BondFell()))
      catRelationshipImage->sprite = picture;
  }
  SetText(progressRelationshipText, StatText(relationship, max));
  SetText(maxRelationshipText, FloatText(max) + "/" + FloatText(max));
  if (Showing(maxRelationshipDialogueBox) || Showing(progressRelationshipDialogueBox)) OpenRelationshipDialogueBox();
}

// A box shown goes on top of the window stack, so Esc closes it before the pop-up.
void CatPopUpHandler::OpenFullnessDialogueBox() {
  if (auto* sfx = Sfx()) sfx->PlaySelectSound();
  if (!currentCat) return;
  // The callback can outlive the pop-up, so it holds a Ref and tests it instead of capturing a
  // bare pointer.
  auto close = [self = engine::Ref<CatPopUpHandler>(this)] {
    if (self) self->CloseFullnessDialogueBox();
  };
  // Reads the cat itself, not the number an event passed, so a button press and a stat update
  // choose the box in the same way.
  bool atMax = currentCat->MaxFullness() == static_cast<float>(currentCat->Fullness());
  const auto& show = atMax ? maxFeedDialogueBox : progressFeedDialogueBox;
  // The other box goes first, so the two never show together.
  Hide(atMax ? progressFeedDialogueBox : maxFeedDialogueBox);
  if (show) ShowWindow(*show, close);
}

void CatPopUpHandler::OpenRelationshipDialogueBox() {
  if (currentCat) {
    auto close = [self = engine::Ref<CatPopUpHandler>(this)] {
      if (self) self->CloseRelationshipDialogueBox();
    };
    bool atMax = currentCat->MaxRelationship() == static_cast<float>(currentCat->Relationship());
    const auto& show = atMax ? maxRelationshipDialogueBox : progressRelationshipDialogueBox;
    Hide(atMax ? progressRelationshipDialogueBox : maxRelationshipDialogueBox);
    if (show) ShowWindow(*show, close);
  }
  if (auto* sfx = Sfx()) sfx->PlaySelectSound();
}

void CatPopUpHandler::OpenEntertainmentDialogueBox() {
  if (auto* sfx = Sfx()) sfx->PlaySelectSound();
  if (entertainmentDialogueBox)
    ShowWindow(*entertainmentDialogueBox, [self = engine::Ref<CatPopUpHandler>(this)] {
      if (self) self->CloseEntertainmentDialogueBox();
    });
}

void CatPopUpHandler::CloseRelationshipDialogueBox() {
  if (auto* sfx = Sfx()) sfx->PlayCloseSound();
  // Both are hidden, so the caller need not know which of the two was open.
  Hide(progressRelationshipDialogueBox);
  Hide(maxRelationshipDialogueBox);
}

void CatPopUpHandler::CloseEntertainmentDialogueBox() {
  if (auto* sfx = Sfx()) sfx->PlayCloseSound();
  Hide(entertainmentDialogueBox);
}

void CatPopUpHandler::CloseFullnessDialogueBox() {
  Hide(progressFeedDialogueBox);
  Hide(maxFeedDialogueBox);
  if (auto* sfx = Sfx()) sfx->PlayCloseSound();
}

// Hides the boxes directly instead of through the Close methods, so no close sound plays.
void CatPopUpHandler::CloseOpenDialogueBoxes() {
  for (auto& box : dialogueBoxes)
    if (Showing(box)) Hide(box);
}

void CatPopUpHandler::CloseEveryBox() {
  CloseOpenDialogueBoxes();
  if (Showing(uniqueCatDialogueBox)) Hide(uniqueCatDialogueBox);
}

void CatPopUpHandler::RehomeSelectedCat() {
  if (!currentCat) return;
  GameManager* gm = GameManager::Instance();
  // A special cat stops here: the pop-up stays open, the cat stays selected, and the box gives the
  // reason.
  if (gm && RosterActions(*gm).OfferForRehoming(*currentCat) == RosterOutcome::refusedBecauseSpecial) {
    CloseOpenDialogueBoxes();
    if (uniqueCatDialogueBox) ShowWindow(*uniqueCatDialogueBox);
    return;
  }
  // The cat is handed over before DeselectCat, and nothing after that call reads currentCat.
  if (rehomeManager) rehomeManager->SetCatDisplay(&currentCat->gameObject());
  CloseOpenDialogueBoxes();
  if (selectionManager) selectionManager->DeselectCat();
  HideWindow(gameObject());
  if (catRehomeDisplay) OpenRoomWindow(*catRehomeDisplay);
  if (rehomeManager) rehomeManager->GenerateAllOwners();
}

void CatPopUpHandler::StoreCat() {
  if (!currentCat) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Any outcome but stored ends here, with no sound and no refresh.
  if (RosterActions(*gm).Store(*currentCat) != RosterOutcome::stored) return;
  if (auto* sfx = Sfx()) sfx->PlayOpenSound();
  // The stored cat keeps its card, but the card's button must now offer to take it out, so the
  // list is bound again.
  if (storageHandler) storageHandler->RefreshStorage(gm->GetCatList());
}

void CatPopUpHandler::HideSelf() { HideWindow(gameObject()); }
