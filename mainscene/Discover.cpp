/*
 * Deals offers of cats onto a row of cards and counts down to the next deal. Start makes the first
 * deal; after that Update adds up frame time, deals again when the period is over, and then
 * updates the countdown label. One deal walks the cards in order, sharing a single source of
 * normal kinds and a flag that stops a second unique cat.
 */
#include "mainscene/Discover.h"

#include <cmath>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "mainscene/CatDiscoveryContainer.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"

using engine::GameObject;

void Discover::VisitRefs(engine::RefVisitor& v) {
  v(containers);
  v(timerText);
}

void Discover::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
  // The first deal leaves the cards' buttons as they are; later deals enable them again.
  Deal(false);
  HandleTimerDisplay();
}

void Discover::Update() {
  HandleCatReshuffle();
  HandleTimerDisplay();
}

void Discover::HandleTimerDisplay() {
  // Elapsed time is rounded down: with a period of 30, 0.4 s elapsed shows 30 and 29.6 s shows 1.
  // The timer is reset before the label is written, so such a period goes from 1 back to 30
  // without showing 0.
  int remaining = static_cast<int>(timeTillCatReshuffle) - static_cast<int>(std::floor(reshuffleTimeElapsed));
  auto* t = timerText.get();
  if (!t) return;
  // The label and the pattern are compared too, so replacing either rewrites the text within the
  // same second.
  if (shown_ && shown_->label == timerText && shown_->remaining == remaining && shown_->pattern == timerPattern) return;
  shown_ = ShownCountdown{timerText, timerPattern, remaining};
  static constexpr std::string_view kSeconds = "{seconds}";
  std::string text = timerPattern;
  if (auto at = text.find(kSeconds); at != std::string::npos) text.replace(at, kSeconds.size(), std::to_string(remaining));
  t->text = text;
}

void Discover::HandleCatReshuffle() {
  reshuffleTimeElapsed += engine::Time::deltaTime();
  if (reshuffleTimeElapsed >= timeTillCatReshuffle) {
    reshuffleTimeElapsed = 0;
    Deal(true);
  }
}

void Discover::Deal(bool enableButtons) {
  bool uniqueDealt = false;
  // With no catalogue there are no kinds to deal, and GenerateNewCatDisplay returns before drawing
  // one.
  DealWithoutRepeats kinds(catData ? catData->NumNormalCatTypes() : 0);
  for (auto& ref : containers) {
    GameObject* card = ref.get();
    if (!card) continue;
    bool unique = GenerateNewCatDisplay(*card, !uniqueDealt, kinds);
    uniqueDealt = uniqueDealt || unique;
    if (enableButtons)
      if (auto* c = card->GetComponent<CatDiscoveryContainer>()) c->EnableButton();
  }
}

bool Discover::GenerateNewCatDisplay(GameObject& container, bool canGenUnique, DealWithoutRepeats& kinds) {
  auto* card = container.GetComponent<CatDiscoveryContainer>();
  if (!card || !catData) return false;
  CatType type = CatType::normCat1;
  bool picked = false;
  if (canGenUnique) {
    int roll = engine::Random::Range(0, 100);
    if (roll <= percentChanceOfUnique) {
      // The pool is fetched anew for each try, since cats may have left it since the last deal. An
      // empty pool falls through to a normal kind.
      if (GameManager* gm = GameManager::Instance()) availableUniqueCats = gm->GetAvailableUniqueCats();
      if (!availableUniqueCats.empty()) {
        type = availableUniqueCats[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(availableUniqueCats.size())))];
        picked = true;
      }
    }
  }
  // A kind is drawn only when no unique cat was picked, so a unique offer uses up none of the
  // normal kinds. The cast relies on the dealt numbers being CatType values of normal kinds.
  if (!picked) type = static_cast<CatType>(kinds.Next());
  card->SetCatType(type);
  card->SetPortrait(catData->GetCatPortrait(type));
  card->ShowSpecialBadge(catData->IsUniqueCatType(type));

  if (catData->IsUniqueCatType(type)) {
    card->SetName(catData->GetUniqueCatName(type).value_or(std::string(CatTypeName(type))));
    card->SetCatType(type);
    auto traits = templateTraits[static_cast<std::size_t>(type)].value_or(std::make_pair(Trait::Social, Trait::Social));
    card->SetFirstTrait(traits.first);
    card->SetSecondTrait(traits.second);
    return true;
  }
  card->SetName(catData->GetRandomName());
  Trait first = catData->GetRandomTrait();
  Trait second = catData->GetRandomTrait();
  // Both traits are drawn again until they differ, which relies on the catalogue having at least
  // two traits to give.
  while (first == second) {
    first = catData->GetRandomTrait();
    second = catData->GetRandomTrait();
  }
  card->SetFirstTrait(first);
  card->SetSecondTrait(second);
  return false;
}
