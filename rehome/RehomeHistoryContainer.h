/*
 * Holds the widget references of one history card; whoever fills the card sets the names through
 * SetupDisplay and puts the sprites on the images itself.
 */
#pragma once
#include <string>

#include "platform/GameObject.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One history card: the rehomed cat's portrait and name beside its owner's.
class RehomeHistoryContainer : public engine::Behaviour<RehomeHistoryContainer> {
 public:
  engine::Ref<engine::ui::Text> catNameField;
  engine::Ref<engine::ui::Text> ownerNameField;
  engine::Ref<engine::ui::Image> catImage;
  engine::Ref<engine::ui::Image> ownerImage;

  void VisitRefs(engine::RefVisitor& v) override;

  void SetupDisplay(const std::string& catName, const std::string& ownerName);
  // Null when no image is set, so callers must check before setting a sprite.
  engine::ui::Image* GetCatPortraitField() const { return catImage.get(); }
  engine::ui::Image* GetOwnerPortraitField() const { return ownerImage.get(); }
  std::string GetCatName() const;
  std::string GetOwnerName() const;
};
