#pragma once
#include <string>

#include "core/CatType.h"
#include "core/Trait.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One card of the discover board: the offered cat's portrait, name and two traits, and the
// button that fosters it. Each offer can be fostered once, until the board deals again. A
// special cat's card carries a star; a cat fostered while the room is full goes to storage,
// and a short notice over the button says so.
class CatDiscoveryContainer : public engine::Behaviour<CatDiscoveryContainer> {
 public:
  engine::Ref<engine::ui::Text> nameField;
  engine::Ref<engine::ui::Text> firstTraitField;
  engine::Ref<engine::ui::Text> secondTraitField;
  engine::Ref<engine::ui::Image> relationshipIcon;
  engine::Ref<engine::ui::Image> catPortraitImg;
  engine::Ref<engine::ui::Button> fosterButton;
  // The label on the foster button, when the card has one: after fostering it says where
  // the new cat went (the room, or storage when the room is full).
  engine::Ref<engine::ui::Text> fosterButtonLabel;
  engine::Ref<engine::GameObject> specialBadge;
  // Shown for a while over the button when the fostered cat went to storage, when the card
  // has one: a plate and its text.
  engine::Ref<engine::GameObject> storedNotice;
  engine::Ref<engine::ui::Text> storedNoticeText;
  std::string wentToStorageText = "Went to storage";
  float noticeSeconds = 2.5f;
  CatType catType = CatType::normCat1;
  Trait firstTrait = Trait::Social;
  Trait secondTrait = Trait::Social;
  std::string catName;

  void Start() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  void FosterCat();
  void EnableButton();
  void SetName(const std::string& name);
  void SetFirstTrait(Trait trait);
  void SetSecondTrait(Trait trait);
  void SetPortrait(engine::SpriteRef portrait);
  void SetCatType(CatType type) { catType = type; }
  void ShowSpecialBadge(bool special);

 private:
  void HideNotice();
  engine::Task HideNoticeLater();
};
