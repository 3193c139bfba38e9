#pragma once
#include <string>
#include <vector>

#include "core/CatData.h"
#include "core/DealWithoutRepeats.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class Cat;
class OwnerContainer;

// The rehome board: one cat on display beside a row of owner cards. Each owner asks for a
// trait; offering the cat to an owner who gets the trait rehomes it for good. Whenever the
// owners are drawn for a cat on display, one of them (the rigged owner) asks for one of that
// cat's own traits, so every cat can find a home. No two owners of one board share a face or
// a name while the authored ones last.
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
  // Assets
  std::vector<engine::SpriteRef> ownerPortraits;
  engine::SpriteRef rehomeButtonImage;
  engine::SpriteRef successfulRehomeButtonImage;
  // Text Assets
  std::vector<std::string> failedResponces;
  std::vector<std::string> successResponces;
  std::vector<std::string> traitRequestText;
  std::vector<std::string> ownerNames;
  // Run time
  engine::Ref<Cat> selectedCat;
  float reshuffleTimeElapsed = 0;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetCatDisplay(engine::GameObject* cat);
  void GenerateAllOwners();
  void RehomeSelectedCat(int containerIndex);

 private:
  void HandleCatReshuffle();
  void GenerateNewOwnerDisplay(OwnerContainer& card, bool rigged, DealWithoutRepeats& faces, DealWithoutRepeats& names);
  std::string GetRiggedTrait() const;
  void EnableRehomeButtons();
  void DisableRehomeButtons();
  void DisableRehomeButton(int containerIdx);
};
