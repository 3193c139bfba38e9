/*
 * Keeps an owner card's stored name and its widgets in step, skipping any widget reference that is
 * not set.
 */
#include "rehome/OwnerContainer.h"

#include "core/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void OwnerContainer::Start() {
  if (GameManager* gm = GameManager::Instance()) gm->AddToClearList(gameObject());
}

void OwnerContainer::VisitRefs(engine::RefVisitor& v) {
  v(textField);
  v(ownerPortrait);
  v(rehomeButton);
  v(ownerTextField);
}

void OwnerContainer::SetOwnerName(const std::string& name) {
  // Stored apart from the label, so GetOwnerName answers even when the card has no name label.
  ownerName = name;
  if (auto* t = ownerTextField.get()) t->text = name;
}

void OwnerContainer::SetRehomeButtonImage(engine::SpriteRef sprite) {
  if (auto* button = rehomeButton.get())
    if (auto* image = button->gameObject().GetComponent<engine::ui::Image>()) image->sprite = std::move(sprite);
}
