#pragma once
#include <string>
#include <vector>

#include "core/CatData.h"
#include "core/DealWithoutRepeats.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class ConfirmDialog;
class Image;
class Text;
}  // namespace engine::ui

class Cat;
class OwnerContainer;
class RehomeGoodbye;

// The rehome board: one cat on display beside a row of owner cards. Each owner asks for a
// trait; offering the cat to an owner who gets the trait rehomes it for good. Whenever the
// owners are drawn for a cat on display, one of them (the rigged owner) asks for one of that
// cat's own traits, so every cat can find a home. No two owners of one board share a face or
// a name while the authored ones last. A press on an owner's Rehome button asks
// first ("Rehome Mochi with Priya?"); the offer is made on Yes, and an owner who takes the
// cat says goodbye on a card of its own. A special cat on the board is never offered: the
// buttons stay off and the hint says why.
class RehomeManager : public engine::Behaviour<RehomeManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> containers;  // the owner cards
  float timeTillOwnerReshuffle = 30;
  std::shared_ptr<const CatData> catData;
  // Cat
  engine::Ref<engine::ui::Image> catImage;
  engine::Ref<engine::ui::Text> catNameText;
  engine::Ref<engine::ui::Text> firstTraitText;
  engine::Ref<engine::ui::Text> secondTraitText;
  engine::Ref<engine::GameObject> specialBadge;  // over the cat's picture, for a special cat
  engine::Ref<engine::ui::Text> hintText;        // what to do next on the board
  // Asks before an offer (none: offers at once) and says goodbye after one taken (none: no card).
  engine::Ref<engine::ui::ConfirmDialog> confirmDialog;
  engine::Ref<RehomeGoodbye> goodbye;
  // Assets
  std::vector<engine::SpriteRef> ownerPortraits;
  engine::SpriteRef rehomeButtonImage;
  engine::SpriteRef successfulRehomeButtonImage;
  // Text Assets
  std::vector<std::string> failedResponces;
  std::vector<std::string> successResponces;
  std::vector<std::string> traitRequestText;
  std::vector<std::string> ownerNames;
  std::string confirmQuestion = "Rehome {cat} with {owner}?";
  std::string goodbyeTitle = "{cat} is going home with {owner}";
  std::string pickOwnerHint = "Pick an owner who asks for one of these traits.";
  std::string noCatHint = "Tap a cat in the room, then Rehome, to find it a home.";
  std::string specialStaysText = "Special cats stay with you";
  // Run time
  engine::Ref<Cat> selectedCat;
  float reshuffleTimeElapsed = 0;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetCatDisplay(engine::GameObject* cat);
  void GenerateAllOwners();
  // What an owner's Rehome button does: asks whether to offer the cat to that owner, and
  // offers it on Yes.
  void AskToRehome(int containerIndex);
  // Offers the cat on display to the owner of the card, at once.
  void RehomeSelectedCat(int containerIndex);

 private:
  void HandleCatReshuffle();
  void ClearCatDisplay();
  void SayGoodbye(const Cat& cat, const OwnerContainer& card, const std::string& answer);
  bool IsSpecial(const Cat& cat) const;
  void GenerateNewOwnerDisplay(OwnerContainer& card, bool rigged, DealWithoutRepeats& faces, DealWithoutRepeats& names);
  std::string GetRiggedTrait() const;
  void EnableRehomeButtons();
  void DisableRehomeButtons();
  void DisableRehomeButton(int containerIdx);
  void FocusNextWaitingOwner(int declinedIndex);
};
