#pragma once
#include <string>

#include "core/Trait.h"
#include "platform/GameObject.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One owner card of the rehome board: the owner's portrait and name, what the owner says
// (a request for a trait, later the answer) and the button that offers the cat.
class OwnerContainer : public engine::Behaviour<OwnerContainer> {
 public:
  engine::Ref<engine::ui::Text> textField;
  engine::Ref<engine::ui::Image> ownerPortrait;
  engine::Ref<engine::ui::Button> rehomeButton;
  engine::Ref<engine::ui::Text> ownerTextField;
  std::string ownerName;
  int ownerIndex = 0;
  Trait requiredTrait = Trait::Social;
  bool isRehomed = false;

  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void SetRequiredTrait(Trait trait) { requiredTrait = trait; }
  Trait GetRequiredTrait() const { return requiredTrait; }
  void SetOwnerIndex(int index) { ownerIndex = index; }
  int GetOwnerIndex() const { return ownerIndex; }
  void SetOwnerName(const std::string& name);
  const std::string& GetOwnerName() const { return ownerName; }
  engine::ui::Image* GetOwnerPortrait() const { return ownerPortrait.get(); }
  engine::ui::Button* GetRehomeButton() const { return rehomeButton.get(); }
  void SetRehomeButtonImage(engine::SpriteRef sprite);
  engine::ui::Text* GetTextField() const { return textField.get(); }
  bool GetIsRehomed() const { return isRehomed; }
  void SetRehomed(bool rehomed) { isRehomed = rehomed; }
};
