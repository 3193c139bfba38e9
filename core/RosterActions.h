#pragma once
#include <string>
#include <string_view>

#include "core/CatType.h"
#include "core/Trait.h"

class Cat;
class GameManager;

// What a player action on the roster came to. The windows show it; they do not work it out.
enum class RosterOutcome {
  fosteredToRoom,         // the new cat roams the room
  fosteredToStorage,      // the room was full: the new cat waits in storage
  offeredForRehoming,     // the cat may go to the rehome board
  rehomed,                // the owner took the cat: it has left the roster for the history
  declinedByOwner,        // the owner wants a trait the cat lacks: nothing changed
  refusedBecauseSpecial,  // a special cat is never rehomed: nothing changed
  stored,                 // the cat left the room for storage
  takenOut,               // the cat came out of storage into the room
  roomFull,               // the room has no place for one more: the cat stays in storage
  unchanged,              // the cat already was where it was asked to go
};
std::string_view RosterOutcomeName(RosterOutcome outcome);

// A cat on offer, as a discover card shows it.
struct CatOffer {
  CatType catType = CatType::normCat1;
  std::string name;
  Trait firstTrait = Trait::Social;
  Trait secondTrait = Trait::Social;
};

// An owner on the rehome board: who, by the index of the portrait, and the trait they ask for.
struct OwnerRequest {
  std::string name;
  int ownerIndex = 0;
  Trait requiredTrait = Trait::Social;
};

// The player's actions on the roster, one call each: it applies the game's rules (the room
// limit, special cats staying), counts, saves, and says what happened. The game manager's
// roster operations do the work beneath.
class RosterActions {
 public:
  // A fostered cat arrives a stranger, fairly fed and amused.
  static constexpr int kFosteredRelationship = 0;
  static constexpr int kFosteredFullness = 80;
  static constexpr int kFosteredEntertainment = 80;

  explicit RosterActions(GameManager& gm) : gm_(gm) {}

  // Takes the offered cat in: into the room when there is place, else into storage.
  RosterOutcome Foster(const CatOffer& offer);
  // Whether the cat may be shown to owners at all (not a special cat).
  RosterOutcome OfferForRehoming(const Cat& cat) const;
  // Hands the cat to the owner when it has the trait they ask for; the cat then leaves the
  // roster and a record of it joins the history.
  RosterOutcome RehomeToOwner(Cat& cat, const OwnerRequest& owner);
  // Moves a roaming cat into storage.
  RosterOutcome Store(Cat& cat);
  // Brings a stored cat into the room when there is place.
  RosterOutcome TakeOut(Cat& cat);

 private:
  GameManager& gm_;
};
