/*
 * Turns player actions on the roster into game manager calls and an outcome. Storing, taking out
 * and rehoming check their conditions first and return with nothing changed when one fails.
 * Otherwise the roster operation runs before the call that saves, so that the save includes it.
 * Foster refuses nothing: it reads its outcome from the cat that was created.
 */
#include "core/RosterActions.h"

#include "core/Cat.h"
#include "core/GameManager.h"

std::string_view RosterOutcomeName(RosterOutcome outcome) {
  switch (outcome) {
    case RosterOutcome::fosteredToRoom: return "fostered to the room";
    case RosterOutcome::fosteredToStorage: return "fostered to storage";
    case RosterOutcome::offeredForRehoming: return "offered for rehoming";
    case RosterOutcome::rehomed: return "rehomed";
    case RosterOutcome::declinedByOwner: return "declined by the owner";
    case RosterOutcome::refusedBecauseSpecial: return "refused because special";
    case RosterOutcome::stored: return "stored";
    case RosterOutcome::takenOut: return "taken out";
    case RosterOutcome::roomFull: return "room full";
    case RosterOutcome::unchanged: return "unchanged";
  }
  // Reached only by a value that is none of the enumerators, since each of those returns above.
  return "?";
}

RosterOutcome RosterActions::Foster(const CatOffer& offer) {
  gm_.CreateCat(offer.catType, offer.name, offer.firstTrait, offer.secondTrait, kFosteredRelationship,
                kFosteredFullness, kFosteredEntertainment, true);
  // Counting saves, so the new cat is kept at once.
  gm_.IncrementNumCatsFound(offer.catType);
  const auto& roster = gm_.GetCatList();
  // The new cat is taken to be the roster's last entry; an empty roster, a gone object or a
  // missing Cat component is answered as storage.
  const Cat* newCat = roster.empty() || !roster.back() ? nullptr : roster.back()->GetComponent<Cat>();
  return newCat && newCat->IsCatActive() ? RosterOutcome::fosteredToRoom : RosterOutcome::fosteredToStorage;
}

RosterOutcome RosterActions::OfferForRehoming(const Cat& cat) const {
  // Without catData no cat counts as special, and the offer stands.
  if (gm_.catData && gm_.catData->IsUniqueCatType(cat.GetCatType())) return RosterOutcome::refusedBecauseSpecial;
  return RosterOutcome::offeredForRehoming;
}

RosterOutcome RosterActions::RehomeToOwner(Cat& cat, const OwnerRequest& owner) {
  // Asked again here, so that a caller who skipped OfferForRehoming still cannot rehome a special
  // cat.
  if (OfferForRehoming(cat) == RosterOutcome::refusedBecauseSpecial) return RosterOutcome::refusedBecauseSpecial;
  // One matching trait is enough: the owner declines only when both differ.
  if (owner.requiredTrait != cat.GetFirstTrait() && owner.requiredTrait != cat.GetSecondTrait())
    return RosterOutcome::declinedByOwner;
  gm_.RehomeCat(cat.gameObject(), owner.name, owner.ownerIndex);
  gm_.IncrementNumCatsRehomed();  // saves
  return RosterOutcome::rehomed;
}

RosterOutcome RosterActions::Store(Cat& cat) {
  if (!cat.IsCatActive()) return RosterOutcome::unchanged;
  gm_.MakeCatInactive(cat.gameObject(), true);
  gm_.SaveData();  // which cats roam is kept at once, as fostering and rehoming are
  return RosterOutcome::stored;
}

RosterOutcome RosterActions::TakeOut(Cat& cat) {
  // Tested before the room limit, so a cat already roaming answers unchanged even in a full room.
  if (cat.IsCatActive()) return RosterOutcome::unchanged;
  if (!gm_.CanActivateMoreCats()) return RosterOutcome::roomFull;
  gm_.MakeCatActive(cat.gameObject(), true);
  gm_.SaveData();
  return RosterOutcome::takenOut;
}
