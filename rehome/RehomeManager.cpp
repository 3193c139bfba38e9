/*
 * Runs the rehome board: owners are dealt onto the cards, a cat is put on display, and a press on
 * a card leads from AskToRehome through the question to RehomeSelectedCat, which shows what the
 * roster decided. The selected cat and each card's rehomed flag are the shared state, checked
 * again at each stage because the board can change while the question is open. The trait labels
 * also serve as data: the rigged owner's trait is read from them, so the cat must be on display
 * before the owners are dealt for that to work.
 */
#include "rehome/RehomeManager.h"

#include <optional>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/RosterActions.h"
#include "core/SFXPlayer.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/ConfirmDialog.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rehome/NamedText.h"
#include "rehome/OwnerContainer.h"
#include "rehome/RehomeGoodbye.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Null for an empty reference or an object that is no owner card; callers skip both.
OwnerContainer* OwnerOf(const Ref<GameObject>& card) { return card ? card->GetComponent<OwnerContainer>() : nullptr; }

// Matches the whole name exactly. The position in kTraitNames becomes the enum value, so both must
// keep the same order. Text that names no trait gives nullopt.
std::optional<Trait> ParseTrait(const std::string& text) {
  for (int i = 0; i < kTraitCount; ++i)
    if (kTraitNames[static_cast<std::size_t>(i)] == text) return static_cast<Trait>(i);
  return std::nullopt;
}

// An entry drawn from an authored list; a plain text when the list is empty.
const std::string& Draw(const std::vector<std::string>& list, const std::string& fallback) {
  // The result refers to a list entry or to the fallback itself, so the fallback must outlive it;
  // a temporary string would not do.
  if (list.empty()) return fallback;
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

void SetText(const Ref<engine::ui::Text>& label, const std::string& text) {
  if (auto* t = label.get()) t->text = text;
}

const std::string kNoName = "Someone";
const std::string kAccepted = "Thank you! I will love them forever.";
const std::string kDeclined = "Sorry, this one is not for me.";

}  // namespace

void RehomeManager::VisitRefs(engine::RefVisitor& v) {
  v(containers);
  v(catImage);
  v(catNameText);
  v(firstTraitText);
  v(secondTraitText);
  v(specialBadge);
  v(hintText);
  v(confirmDialog);
  v(goodbye);
  v(selectedCat);
}

void RehomeManager::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

void RehomeManager::SetCatDisplay(GameObject* cat) {
  selectedCat = nullptr;
  // An object without a Cat is treated like no object at all: the display is cleared.
  Cat* shown = cat ? cat->GetComponent<Cat>() : nullptr;
  if (!shown) {
    ClearCatDisplay();
    return;
  }
  selectedCat = Ref<Cat>(shown);
  if (auto* img = catImage.get()) {
    if (catData) img->sprite = catData->GetCatSittingImage(shown->GetCatType());
    // Brings back the picture that ClearCatDisplay made transparent.
    img->color = {1, 1, 1, 1};
  }
  SetText(catNameText, shown->GetName());
  SetText(firstTraitText, std::string(TraitName(shown->GetFirstTrait())));
  SetText(secondTraitText, std::string(TraitName(shown->GetSecondTrait())));
  const bool special = IsSpecial(*shown);
  if (auto* badge = specialBadge.get()) badge->SetActive(special);
  // A special cat is never offered: its buttons stay off, and the hint says why.
  if (special)
    DisableRehomeButtons();
  else
    EnableRehomeButtons();
  SetText(hintText, special ? specialStaysText : pickOwnerHint);
}

void RehomeManager::ClearCatDisplay() {
  selectedCat = nullptr;
  DisableRehomeButtons();
  // The picture is hidden by its colour alone; the sprite stays until the next cat replaces it.
  if (auto* img = catImage.get()) img->color = {0, 0, 0, 0};
  SetText(catNameText, " ");
  SetText(firstTraitText, " ");
  SetText(secondTraitText, " ");
  if (auto* badge = specialBadge.get()) badge->SetActive(false);
  SetText(hintText, noCatHint);
}

// Without cat data no cat counts as special.
bool RehomeManager::IsSpecial(const Cat& cat) const { return catData && catData->IsUniqueCatType(cat.GetCatType()); }

void RehomeManager::GenerateAllOwners() {
  if (containers.empty()) return;
  // One position is drawn for the owner who asks for a trait of the cat on display.
  int rigged = engine::Random::Range(0, static_cast<int>(containers.size()));
  // Both dealers serve the whole pass; a fresh one for each card would know nothing of what
  // earlier cards drew.
  DealWithoutRepeats faces(static_cast<int>(ownerPortraits.size()));
  DealWithoutRepeats names(static_cast<int>(ownerNames.size()));
  for (std::size_t i = 0; i < containers.size(); ++i)
    if (OwnerContainer* card = OwnerOf(containers[i]))
      GenerateNewOwnerDisplay(*card, static_cast<int>(i) == rigged, faces, names);
}

void RehomeManager::GenerateNewOwnerDisplay(OwnerContainer& card, bool rigged, DealWithoutRepeats& faces,
                                            DealWithoutRepeats& names) {
  // Clears what an earlier acceptance left on the card. Whether its button can be pressed is not
  // touched here; the callers and the cat display see to that.
  card.SetRehomed(false);
  card.SetRehomeButtonImage(rehomeButtonImage);

  int portrait = faces.Next();
  // The portrait's position doubles as the owner's index: it goes into the offer and finds the
  // picture again for the goodbye.
  card.SetOwnerIndex(portrait);
  if (auto* img = card.GetOwnerPortrait(); img && !ownerPortraits.empty())
    img->sprite = ownerPortraits[static_cast<std::size_t>(portrait)];

  std::optional<Trait> trait;
  if (rigged) {
    trait = ParseTrait(GetRiggedTrait());
    if (trait) engine::Log::Info("Rigged: " + std::string(TraitName(*trait)));
  }
  // Reached by the cards that are not rigged, and by the rigged one when the label it read names
  // no trait, as when no cat is shown.
  if (!trait) trait = catData ? catData->GetRandomTrait() : Trait::Social;
  card.SetRequiredTrait(*trait);
  if (auto* field = card.GetTextField()) {
    // The trait's value picks its request text: with three texts, values 0 to 2 use them and value
    // 3 gets the built sentence.
    auto number = static_cast<std::size_t>(*trait);
    // A trait the content has no request for still gets a plain, true request.
    field->text = number < traitRequestText.size() ? traitRequestText[number]
                                                   : "I would love a " + std::string(TraitName(*trait)) + " cat.";
  }
  card.SetOwnerName(ownerNames.empty() ? kNoName : ownerNames[static_cast<std::size_t>(names.Next())]);
}

std::string RehomeManager::GetRiggedTrait() const {
  // Picks either label with equal chance. The text must be spelled as in kTraitNames, or
  // ParseTrait will not recognise it.
  const Ref<engine::ui::Text>& label = engine::Random::Range(0, 2) == 0 ? firstTraitText : secondTraitText;
  return label ? label->text : std::string(" ");
}

void RehomeManager::AskToRehome(int containerIndex) {
  if (containerIndex < 0 || containerIndex >= static_cast<int>(containers.size())) return;
  OwnerContainer* card = OwnerOf(containers[static_cast<std::size_t>(containerIndex)]);
  Cat* cat = selectedCat.get();
  // A card that has already taken a cat stays closed even if its button is on.
  if (!card || card->GetIsRehomed() || !cat) return;
  engine::ui::ConfirmDialog* dialog = confirmDialog.get();
  // Without a dialog the offer is made at once, with no question.
  if (!dialog) {
    RehomeSelectedCat(containerIndex);
    return;
  }
  // Yes offers the cat the question named to the owner it named; should the board show
  // another cat or owner by then, the answer no longer applies.
  const std::string owner = card->GetOwnerName();
  // The owner's name is copied into the callback because a reshuffle may rename the card while the
  // question is open. If it asked about "Mia" and the card now says "Tom", Yes does nothing.
  dialog->Ask(FillNames(confirmQuestion, cat->GetName(), owner),
              [self = Ref<RehomeManager>(this), asked = Ref<Cat>(cat), containerIndex, owner] {
                RehomeManager* board = self.get();
                if (!board || !asked || board->selectedCat.get() != asked.get()) return;
                OwnerContainer* now = OwnerOf(board->containers[static_cast<std::size_t>(containerIndex)]);
                if (!now || now->GetOwnerName() != owner) return;
                // Comes after the checks, so an answer that no longer applies makes no sound.
                if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlayConfirmSound();
                board->RehomeSelectedCat(containerIndex);
              });
}

void RehomeManager::RehomeSelectedCat(int containerIndex) {
  // The checks of AskToRehome are repeated, since time may have passed between the question and
  // the answer.
  if (containerIndex < 0 || containerIndex >= static_cast<int>(containers.size())) return;
  OwnerContainer* card = OwnerOf(containers[static_cast<std::size_t>(containerIndex)]);
  if (!card || card->GetIsRehomed()) return;
  // After an acceptance (or before any cat is given) the board shows no cat: nothing to offer.
  Cat* cat = selectedCat.get();
  if (!cat) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // The roster decides; the board only shows the result. An outcome other than the two handled
  // below leaves the board as it was.
  const RosterOutcome outcome =
      RosterActions(*gm).RehomeToOwner(*cat, OwnerRequest{card->GetOwnerName(), card->GetOwnerIndex(), card->GetRequiredTrait()});
  SFXPlayer* sfx = SFXPlayer::Instance();
  if (outcome == RosterOutcome::rehomed) {
    if (sfx) sfx->PlayPurrSound();
    card->SetRehomeButtonImage(successfulRehomeButtonImage);
    card->SetRehomed(true);
    // Drawn once and used twice, so the card and the goodbye say the same words.
    const std::string& answer = Draw(successResponces, kAccepted);
    if (auto* field = card->GetTextField()) field->text = answer;
    DisableRehomeButton(containerIndex);
    // The cat is still whole until the end of the frame: the goodbye takes its look now.
    SayGoodbye(*cat, *card, answer);
    // The cat has left for good: the board stops showing it, so no later press can reach
    // it, and says what to do next. The accepted card keeps its answer.
    ClearCatDisplay();
  } else if (outcome == RosterOutcome::declinedByOwner) {
    if (sfx) sfx->PlayMeow2Sound();
    // A declining owner is not marked as rehomed; only the button is turned off, until the buttons
    // are next enabled.
    DisableRehomeButton(containerIndex);
    if (auto* field = card->GetTextField()) field->text = Draw(failedResponces, kDeclined);
    FocusNextWaitingOwner(containerIndex);
  }
}

// The declined card's button is off now: a focus left there (or on the question that
// asked) would fall to the first control of the board, its close button, where the next
// Enter would shut the board. A player on the keys carries on along the row instead.
void RehomeManager::FocusNextWaitingOwner(int declinedIndex) {
  engine::ui::EventSystem* events = engine::ui::EventSystem::current();
  if (!events) return;
  const int count = static_cast<int>(containers.size());
  // Starts right of the declined card and wraps round, leaving that card out: with four cards and
  // index 2 declined, it tries 3, 0, 1. If none is waiting, the focus stays where it is.
  for (int step = 1; step < count; ++step) {
    OwnerContainer* card = OwnerOf(containers[static_cast<std::size_t>((declinedIndex + step) % count)]);
    engine::ui::Button* button = card ? card->GetRehomeButton() : nullptr;
    if (button && button->interactable) {
      events->SetSelectedGameObject(&button->gameObject());
      return;
    }
  }
}

void RehomeManager::SayGoodbye(const Cat& cat, const OwnerContainer& card, const std::string& answer) {
  RehomeGoodbye* farewell = goodbye.get();
  // With no goodbye card its sound is left out too.
  if (!farewell) return;
  if (SFXPlayer* sfx = SFXPlayer::Instance()) sfx->PlayGoodbyeSound();
  const int ownerIndex = card.GetOwnerIndex();
  engine::SpriteRef ownerPicture;
  // An index outside the portraits leaves the picture empty.
  if (ownerIndex >= 0 && ownerIndex < static_cast<int>(ownerPortraits.size()))
    ownerPicture = ownerPortraits[static_cast<std::size_t>(ownerIndex)];
  // The title is filled in now, while the cat still exists, and passed on as finished text.
  farewell->Show(catData ? catData->GetCatPortrait(cat.GetCatType()) : nullptr, std::move(ownerPicture),
                 IsSpecial(cat), FillNames(goodbyeTitle, cat.GetName(), card.GetOwnerName()), answer);
}

void RehomeManager::HandleCatReshuffle() {
  // Adds one frame's time per call, so it must be called once a frame for the interval to hold.
  reshuffleTimeElapsed += engine::Time::deltaTime();
  if (reshuffleTimeElapsed >= timeTillOwnerReshuffle) {
    // Time beyond the interval is dropped, not carried over: with an interval of 10, reaching
    // 10.02 starts again from 0.
    reshuffleTimeElapsed = 0;
    GenerateAllOwners();
    EnableRehomeButtons();
  }
}

// Accepted cards are switched on as well; their rehomed flag is what makes a press on them do
// nothing.
void RehomeManager::EnableRehomeButtons() {
  for (auto& c : containers)
    if (OwnerContainer* card = OwnerOf(c))
      if (auto* b = card->GetRehomeButton()) b->interactable = true;
}

void RehomeManager::DisableRehomeButtons() {
  for (auto& c : containers)
    if (OwnerContainer* card = OwnerOf(c))
      if (auto* b = card->GetRehomeButton()) b->interactable = false;
}

// An index outside the cards is ignored, as is a card without a button.
void RehomeManager::DisableRehomeButton(int containerIdx) {
  if (containerIdx < 0 || containerIdx >= static_cast<int>(containers.size())) return;
  if (OwnerContainer* card = OwnerOf(containers[static_cast<std::size_t>(containerIdx)]))
    if (auto* b = card->GetRehomeButton()) b->interactable = false;
}
