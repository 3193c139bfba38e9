/*
 * Counts, for each kind of cat, how many the player has fostered and rehomed, and shows the result
 * as a scrolling list of cards. Enabling the object runs Refresh, which builds the tallies from
 * the game manager, writes the line of kinds found and then hands the list a callback that fills
 * one card by its index. The tallies stay as they were read until the next Refresh, so a card
 * bound later by scrolling shows the same counts as its neighbours.
 */
#include "mainscene/CollectionBook.h"

#include <algorithm>

#include "core/Cat.h"
#include "core/GameManager.h"
#include "core/RehomeRecord.h"
#include "mainscene/CollectionBookCard.h"
#include "platform/ui/Text.h"
#include "platform/ui/VirtualList.h"

using engine::GameObject;

void CollectionBook::VisitRefs(engine::RefVisitor& v) {
  v(cardList);
  v(foundText);
}

std::vector<KindTally> CollectionBook::Tally(const GameManager& gm, const CatData& catData) {
  std::vector<KindTally> tallies(kCatTypeCount);
  for (int i = 0; i < kCatTypeCount; ++i) tallies[static_cast<std::size_t>(i)].kind = static_cast<CatType>(i);
  // A kind read from a save that the catalogue does not have counts nowhere.
  auto of = [&tallies](CatType kind) -> KindTally* {
    int i = static_cast<int>(kind);
    return IsValidCatType(i) ? &tallies[static_cast<std::size_t>(i)] : nullptr;
  };
  for (const engine::Ref<GameObject>& go : gm.cats)
    if (const Cat* cat = go ? go->GetComponent<Cat>() : nullptr)
      if (KindTally* t = of(cat->GetCatType())) ++t->fostered;
  for (const engine::Ref<GameObject>& go : gm.rehomeRecords)
    if (const RehomeRecord* record = go ? go->GetComponent<RehomeRecord>() : nullptr)
      if (KindTally* t = of(record->GetCatType())) {
        // A rehomed cat was fostered first, so a record raises both counts: two cats in the roster
        // and one record give fostered 3, rehomed 1.
        ++t->fostered;
        ++t->rehomed;
      }
  const std::vector<CatType>& pool = gm.availableUniqueCats;
  for (KindTally& t : tallies) {
    bool inPool = std::find(pool.begin(), pool.end(), t.kind) != pool.end();
    // Absence from the pool proves something only for a unique kind; without that test, each
    // normal kind missing from the pool would count as found.
    t.found = t.fostered > 0 || (catData.IsUniqueCatType(t.kind) && !inPool);
  }
  return tallies;
}

std::string CollectionBook::FillIn(std::string format, const std::string& key, int value) {
  const std::string placeholder = "{" + key + "}";
  const std::string digits = std::to_string(value);
  // The search resumes after the digits just written, so inserted text is not scanned again.
  for (std::size_t at = format.find(placeholder); at != std::string::npos;
       at = format.find(placeholder, at + digits.size()))
    format.replace(at, placeholder.size(), digits);
  return format;
}

const KindTally* CollectionBook::TallyOf(int index) const {
  if (index < 0 || index >= static_cast<int>(tallies_.size())) return nullptr;
  return &tallies_[static_cast<std::size_t>(index)];
}

void CollectionBook::OnEnable() { Refresh(); }

void CollectionBook::Refresh() {
  GameManager* gm = GameManager::Instance();
  // Without a game manager or a catalogue the book is empty: no cards, and 0 found of 0.
  tallies_ = gm && gm->catData ? Tally(*gm, *gm->catData) : std::vector<KindTally>{};
  int found = static_cast<int>(std::count_if(tallies_.begin(), tallies_.end(), [](const KindTally& t) { return t.found; }));
  if (foundText)
    foundText->text = FillIn(FillIn(foundFormat, "found", found), "total", static_cast<int>(tallies_.size()));

  engine::ui::VirtualList* list = cardList.get();
  if (!list) return;
  list->bindCard = [this](GameObject& card, int index) {
    CollectionBookCard* view = card.GetComponent<CollectionBookCard>();
    const KindTally* tally = TallyOf(index);
    // The authored kinds may be fewer than the tallies; an index past their end leaves the card
    // untouched.
    if (!view || !tally || index >= static_cast<int>(kinds.size())) return;
    std::string counts = FillIn(fosteredFormat, "n", tally->fostered) + "  " + FillIn(rehomedFormat, "n", tally->rehomed);
    view->Show(kinds[static_cast<std::size_t>(index)], *tally, counts);
  };
  // The tallies and the callback are in place before the count is set, as binding a card needs
  // both. The count is the same at each opening with a catalogue, so cards are rebound explicitly
  // to pick up new tallies.
  list->SetCount(static_cast<int>(tallies_.size()));
  list->RebindAll();
}
