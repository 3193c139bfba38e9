#pragma once
#include <memory>
#include <string>

#include "core/CatData.h"
#include "core/CatDexData.h"
#include "platform/GameObject.h"
#include "platform/Task.h"
#include "platform/render/Sprite.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class Cat;

// One storage card: a cat's portrait, name, traits, relationship picture and cat dex text,
// and one button that stores the cat when it roams or takes it out when it is stored. The
// card follows the cat's relationship while it is shown. A take-out the full room refuses
// says so on the card, with the refusal sound.
class CatStorageContainer : public engine::Behaviour<CatStorageContainer> {
 public:
  std::shared_ptr<const CatData> catData;
  std::shared_ptr<const CatDexData> catDexData;
  engine::Ref<engine::ui::Text> nameField;
  engine::Ref<engine::ui::Text> firstTraitField;
  engine::Ref<engine::ui::Text> secondTraitField;
  engine::Ref<engine::ui::Text> textField;
  engine::Ref<engine::ui::Image> relationshipIcon;
  engine::Ref<engine::ui::Image> catPortraitImg;
  engine::Ref<engine::ui::Button> storageButton;
  engine::Ref<engine::GameObject> specialBadge;  // a special cat's star, over the portrait
  engine::SpriteRef storeCatSprite;
  engine::SpriteRef takeOutCatSprite;
  // Label on the button, when the card has one: says what a press does.
  engine::Ref<engine::ui::Text> storageButtonLabel;
  // The notice a refused take-out shows for a while (the room is full), when the card has one.
  engine::Ref<engine::ui::Text> noticeField;
  std::string roomFullText = "The room is full";
  float noticeSeconds = 2.5f;
  engine::Ref<engine::GameObject> associatedCatGO;
  engine::Ref<Cat> associatedCat;

  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // Binds the card to a cat (a card that showed another cat lets go of it first).
  void SetupDisplay(engine::GameObject& catGO);
  void UpdateButtonDisplay();
  engine::GameObject* GetAssociatedCat() const { return associatedCatGO.get(); }
  void StorageButtonClicked();

 private:
  void UpdateRelationshipDisplay(int relationship);
  void UpdateRelationshipText(int relationship);
  void Subscribe();
  void Unsubscribe();
  void ShowNotice(const std::string& text);
  void HideNotice();
  engine::Task HideNoticeLater();
  bool subscribed_ = false;
};
